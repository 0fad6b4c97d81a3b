// Every screen of the other flows (the end of a level and of a game, warnings, Treasure Island,
// high scores, the score upload, how to play, the opening demonstration) is made here and only
// here, so that each stand-in below gives way to the real screen in one place. Until then each
// flow runs end to end on a plain game dialog carrying its texts and numbers.
#include <functional>
#include <memory>

#include "app/GameApp.h"
#include "framework/graphics/Graphics.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/Board.h"
#include "game/screens/GameDialog.h"

namespace Saltmere {

namespace {

// A game dialog that remembers which warning it shows.
class WarningStandIn : public GameDialog {
 public:
  WarningStandIn(GameResources* resources, int kind, const std::string& lines)
      : GameDialog(resources, DIALOG_WARNING, true, "Warning", lines, "Ready!",
                   Zestral::BUTTONS_FOOTER),
        mKind(kind) {}
  int mKind;
};

const char* const kWarningLines[WARNING_COUNT] = {
    "Beware the Blue Buccaneer! This crazed corsair packs a punch with twin cannons of his own!",
    "Beware the Flying Dutchman! This deadly ghost ship will try to avoid your guns. Good luck "
    "tricking it!",
    "Beware the Sea Monster! This leviathan from the briny deep is invulnerable to your cannons! "
    "Steer clear!",
    "Ahoy, stormy seas ahead! The whirlpools will now appear and disappear at regular intervals. "
    "Watch the timing carefully!"};

// The end of a game: the final score and the link back to the title.
class GameOverStandIn : public Zestral::Widget, public Zestral::ButtonListener {
 public:
  GameOverStandIn(GameResources* resources, int score, std::function<void()> newGame)
      : mResources(resources), mScore(score), mNewGame(std::move(newGame)),
        mLink(resources->GetImage(IMAGE_DBUTTONWOOD), 1, this) {
    mLink.mLabel = "Click Here to Start a New Game!";
    mLink.SetFont(resources->GetFont(FONT_SMALL_SERIF));
  }
  void AttachedToManager(Zestral::WidgetManager* manager) override {
    Widget::AttachedToManager(manager);
    mLink.Resize(mX + mWidth / 2 - 185, mY + 388, 370, 30);
    manager->AddWidget(&mLink);
  }
  void DetachedFromManager(Zestral::WidgetManager* manager) override {
    manager->RemoveWidget(&mLink);
    Widget::DetachedFromManager(manager);
  }
  void Draw(Zestral::Graphics* g) override {
    g->SetColor(Zestral::Color(20, 30, 50));
    g->FillRect(0, 0, mWidth, mHeight);
    if (Zestral::Font* font = mResources->GetFont(FONT_LARGE_SERIF)) {
      g->SetFont(font);
      g->SetColor(Zestral::Color(255, 255, 255));
      DrawCenteredLine(g, 200, "GAME OVER");
      DrawCenteredLine(g, 240, "Final Score: " + std::to_string(mScore));
    }
  }
  void ButtonClicked(int) override { mNewGame(); }

 private:
  GameResources* mResources;
  int mScore;
  std::function<void()> mNewGame;
  Zestral::DialogButton mLink;
};

}  // namespace

GameDialog* GameApp::MakeLevelCompleteDialog(int bonus) {
  std::string lines = "LEVEL " + std::to_string(mBoard->mLevel) + " COMPLETE\nPirates Sunk: " +
                      std::to_string(mBoard->mSunkLevel) +
                      " Bonus Points: " + std::to_string(bonus);
  return new GameDialog(this, DIALOG_LEVEL_COMPLETE, true, "Next Level", lines,
                        "Click here to start next level!", Zestral::BUTTONS_FOOTER);
}

GameDialog* GameApp::MakeWarningDialog(int kind) {
  return new WarningStandIn(this, kind, std::string("BEWARE!\n") + kWarningLines[kind]);
}

GameDialog* GameApp::MakeBonusIntroDialog() {
  return new GameDialog(this, DIALOG_BONUS_INTRO, true, "Bonus Level",
                        "WELCOME TO TREASURE ISLAND!\nUncover the buried treasure chest, and "
                        "watch out for pirate graves!",
                        "Click here to Start!", Zestral::BUTTONS_FOOTER);
}

GameDialog* GameApp::MakeNameEntryDialog(const std::string& message) {
  return new GameDialog(this, DIALOG_NAME_ENTRY, true, "High Score", message, "OK",
                        Zestral::BUTTONS_FOOTER);
}

GameDialog* GameApp::MakeSubmitScoreDialog() {
  return new GameDialog(this, DIALOG_SUBMIT_SCORE, true, "Submit Score",
                        "Submitting scores comes with the score page.", "OK",
                        Zestral::BUTTONS_FOOTER);
}

GameDialog* GameApp::MakeHighScoresDialog() {
  return new GameDialog(this, DIALOG_HIGH_SCORES, true, "High Scores",
                        "The high-score tables come with the end-of-game screens.", "OK",
                        Zestral::BUTTONS_FOOTER);
}

Zestral::Widget* GameApp::MakeGameOverScreen() {
  return new GameOverStandIn(this, mBoard ? mBoard->mScore : 0, [this] { ShowTitle(); });
}

Zestral::Widget* GameApp::MakeHowToPlayScreen() { return nullptr; }

Zestral::Widget* GameApp::MakePirateMap() { return nullptr; }

// Without the demonstration a game on difficulty 1 starts on the board directly.
Zestral::Widget* GameApp::MakeOpeningDemo() { return nullptr; }

bool GameApp::DialogCheckBoxChecked(int) { return false; }

int GameApp::WarningDialogKind() {
  auto* dialog = dynamic_cast<WarningStandIn*>(FindDialog(DIALOG_WARNING));
  return dialog ? dialog->mKind : -1;
}

std::string GameApp::DialogEditText(int) { return mLastScoreName; }

void GameApp::RecordScore(const std::string&) {}

void GameApp::HideSubmitOffer() {}

void GameApp::WriteScoreUploadPage(const std::string&) {}

}  // namespace Saltmere
