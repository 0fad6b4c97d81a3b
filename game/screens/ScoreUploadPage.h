#pragma once
#include <string>

namespace Saltmere {

// The page that carries a finished game to the internet high-score list: "scoreul.tpl" with the
// first "$DATA" of a line replaced by the recording text, or else its first "$NAME" by the name,
// written as "score<N>.html" in the user's folder (N = the count of games started, modulo 100).
// The template decides what the page does with them; the game only opens it in the browser.

constexpr const char* SCORE_TEMPLATE_FILE = "scoreul.tpl";

// "score7.html" for 7, 107, …
std::string ScorePageFileName(int gamesStarted);

// The name as it goes into the page: double quotes become single quotes, and '&', '<' and '>'
// are written as character references, so that a browser reading it in text or in a quoted
// attribute gives back exactly the name and no name becomes markup.
std::string ScorePageNameValue(const std::string& name);

// One template line (without its line feed) with its one placeholder replaced.
std::string FillScorePageLine(const std::string& line, const std::string& nameValue,
                              const std::string& dataValue);

struct ScorePageResult {
  std::string path;   // the page's full path, to be opened; empty on failure
  std::string error;  // the text to show on failure; empty on success
};

// Reads the template first (a missing one changes nothing on disk), then deletes the old pages
// (only files named "score" + digits + ".html") and writes the new one in one piece. The
// template's lines are copied whole, however long.
ScorePageResult WriteScoreUploadPage(const std::string& name, const std::string& recordingText,
                                     int gamesStarted);

}  // namespace Saltmere
