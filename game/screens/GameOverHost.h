#pragma once
#include <string>

namespace Saltmere {

// What the game over screen needs of the application (GameApp implements it).
class GameOverHost {
 public:
  virtual ~GameOverHost() = default;

  // The name entry dialog with the new-score message (ShowNameEntry).
  virtual void ShowNameEntry(const std::string& message) = 0;
  // The submit link: the submit score dialog (ShowSubmitScore).
  virtual void ShowSubmitScore() = 0;
  // The new-game link (ShowTitle).
  virtual void ShowTitle() = 0;
  // A failure the player must know of (ShowFatalMessage; the game goes on).
  virtual void ShowFatalMessage(const std::string& text) = 0;
  // The score page in the browser (OpenURL, without shutting down).
  virtual void OpenURL(const std::string& url) = 0;
  // The count of games started, which numbers the score page.
  virtual int GamesStarted() const = 0;
};

}  // namespace Saltmere
