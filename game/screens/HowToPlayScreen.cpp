/*
 * Draws the how-to-play screen: a framed panel over the matching slice of the backdrop, a
 * 4-by-5-cell picture of a board built from the game's own sprites, and notes set in a private
 * copy of the tutorial font. Its two wood buttons are separate widgets. It adds them to and
 * removes them from the widget manager and places them in absolute coordinates on Resize. Each
 * update it settles the pirate head's fade through the host and marks itself dirty, and button
 * clicks go straight to host calls.
 */
#include "game/screens/HowToPlayScreen.h"

#include <string>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"
#include "game/screens/ScreenText.h"
#include "game/screens/WoodButton.h"

namespace Saltmere {

namespace {

// The picture: a corner of the sea, 4 x 5 board cells, between two columns of notes.
constexpr int CELL = 42;
constexpr int PICTURE_COLUMNS = 4, PICTURE_ROWS = 5;
// The picture spans 168 by 210 pixels, from (140, 86) to (308, 296) within the screen.
constexpr int PICTURE_X = 140, PICTURE_Y = 86;
constexpr int SHIP_FRAME = 50;  // ship sheets: one 50-pixel frame per heading
constexpr int WHIRL_FRAME = 40;
constexpr int PANEL_MARGIN = 6;
constexpr int BACKDROP_X = 173;  // the screen's place in the backdrop
const Zestral::Color GRID(255, 255, 255, 40);
const Zestral::Color NOTES(255, 236, 190);

struct Piece {
  int image;
  int column, row, heading;
};
constexpr Piece SHIPS[] = {
    {IMAGE_GOODSHIP, 1, 2, 4},  {IMAGE_REDPIRATE, 0, 0, 6}, {IMAGE_PIRATE, 3, 2, 12},
    {IMAGE_MONSTER, 3, 4, 14},
};
constexpr int ISLAND_COLUMN = 3, ISLAND_ROW = 0;
constexpr int WHIRL_COLUMN = 0, WHIRL_ROW = 4;
constexpr int PLAYER_COLUMN = 1, PLAYER_ROW = 2;

struct Note {
  int x, y;  // the first line's baseline; x -1 centres every line
  std::vector<std::string> lines;
};
const Note NOTES_TEXT[] = {
    {-1, 54, {"Destroy all Pirate Ships to", "advance to the next level!"}},
    {24, 100, {"Crimson Pirates", "are smarter! They", "will never collide", "with obstacles.",
              "You must destroy", "them with cannons."}},
    {24, 214, {"Sail into a", "whirlpool to", "be transported", "to a random", "square. Good",
              "for escapes!"}},
    {314, 100, {"Islands cannot be", "fired over or sailed", "through, but you",
                "can lure pirates into", "colliding with them."}},
    {314, 244, {"The Sea Monster", "is indestructible!", "Watch out for it."}},
    {60, 314, {"This is your ship!", "Click on an adjacent", "square to sail there.",
                "Click directly on", "your ship to fire", "broadsides."}},
    {250, 314, {"Shoot Pirates with", "cannons, or lure them", "into collisions with",
                "islands or each other."}},
    {-1, 408, {"An extra life is awarded", "for every 1000 points."}},
};

// On the 467-pixel-wide screen these leave 40 pixels on each side: 40 + 186 + 15 + 186 = 427.
const Zestral::Rect PLAY_TUTORIAL_BUTTON(40, 440, 186, 32);
const Zestral::Rect RETURN_BUTTON(241, 440, 186, 32);

// These give cell corners in screen-local pixels: column 3 starts at 140 + 3 * 42 = 266.
int CellX(int column) { return PICTURE_X + CELL * column; }
int CellY(int row) { return PICTURE_Y + CELL * row; }

}  // namespace

HowToPlayScreen::HowToPlayScreen(GameResources* resources, HowToPlayHost* host)
    : mResources(resources),
      mHost(host),
      mPlayTutorial(MakeWoodButton(resources, PLAY_TUTORIAL, "Play the Tutorial", this)),
      mReturnToGame(MakeWoodButton(resources, RETURN_TO_GAME, "Return to Game", this)) {
  // Without the tutorial font mFont stays empty and no notes are drawn.
  if (Zestral::Font* font = resources->GetFont(FONT_TUTORIAL)) mFont.reset(font->Duplicate());
}

HowToPlayScreen::~HowToPlayScreen() = default;

void HowToPlayScreen::AttachedToManager(Zestral::WidgetManager* manager) {
  // The base is attached before the buttons join, and on detach the buttons leave before the base.
  Widget::AttachedToManager(manager);
  manager->AddWidget(mPlayTutorial.get());
  manager->AddWidget(mReturnToGame.get());
}

void HowToPlayScreen::DetachedFromManager(Zestral::WidgetManager* manager) {
  manager->RemoveWidget(mPlayTutorial.get());
  manager->RemoveWidget(mReturnToGame.get());
  Widget::DetachedFromManager(manager);
}

void HowToPlayScreen::Resize(int x, int y, int width, int height) {
  Widget::Resize(x, y, width, height);
  // The buttons sit in the manager as widgets of their own, so their rectangles are the layout
  // offsets shifted by the screen's own position.
  for (auto [button, place] : {std::pair{mPlayTutorial.get(), PLAY_TUTORIAL_BUTTON},
                               std::pair{mReturnToGame.get(), RETURN_BUTTON}})
    button->Resize(x + place.mX, y + place.mY, place.mWidth, place.mHeight);
}

void HowToPlayScreen::Update() {
  Widget::Update();
  SettleHead();
  // Marking the screen dirty on every update makes it redraw each frame.
  MarkDirty();
}

// A head that has finished fading in holds; one that has finished fading out is no longer shown.
void HowToPlayScreen::SettleHead() {
  // The two checks are independent: a finished fade-in only stops the fade, while a finished
  // fade-out also clears the shown flag.
  if (mHost->HeadShown() && mHost->HeadFadeTarget() == 1 && mHost->HeadAlpha() >= 1.0)
    mHost->SetHeadFadeTarget(0);
  if (mHost->HeadFadeTarget() == -1 && mHost->HeadAlpha() <= 0.0) {
    mHost->SetHeadFadeTarget(0);
    mHost->SetHeadShown(false);
  }
}

void HowToPlayScreen::ButtonClicked(int id) {
  if (id == PLAY_TUTORIAL) {
    // Saving comes before tutorial mode is turned on, because the host saves nothing in the
    // tutorial. StartGame comes after both.
    mHost->SaveGameInProgress();
    mHost->SetTutorialMode(true);
    mHost->StartGame();
  } else if (id == RETURN_TO_GAME) {
    mHost->CloseHowToPlay();
  }
}

void HowToPlayScreen::Draw(Zestral::Graphics* g) {
  if (Zestral::Image* backdrop = mResources->GetImage(IMAGE_BACKDROP))
    g->DrawImage(backdrop, 0, 0, Zestral::Rect(BACKDROP_X, 0, mWidth, mHeight));
  if (Zestral::Image* frame = mResources->GetImage(IMAGE_DIALOG))
    g->DrawFramedBox(Zestral::Rect(PANEL_MARGIN, PANEL_MARGIN, mWidth - 2 * PANEL_MARGIN,
                                   mHeight - 2 * PANEL_MARGIN),
                     frame);
  DrawCentred(g, mResources->GetFont(FONT_LARGE_SERIF), "HOW TO PLAY", mWidth / 2, 34,
              Zestral::Color::White);
  DrawBoard(g);
  DrawNotes(g);
}

void HowToPlayScreen::DrawBoard(Zestral::Graphics* g) {
  const int width = CELL * PICTURE_COLUMNS, height = CELL * PICTURE_ROWS;
  if (Zestral::Image* water = mResources->GetImage(IMAGE_WATER))
    g->DrawImage(water, PICTURE_X, PICTURE_Y, Zestral::Rect(0, 0, width, height));
  g->SetColor(GRID);
  for (int column = 0; column <= PICTURE_COLUMNS; ++column)
    g->FillRect(CellX(column), PICTURE_Y, 1, height);
  // Looping with <= gives 5 vertical and 6 horizontal lines, so the last ones close the picture's
  // right and bottom edges.
  for (int row = 0; row <= PICTURE_ROWS; ++row) g->FillRect(PICTURE_X, CellY(row), width, 1);
  if (Zestral::Image* islands = mResources->GetImage(IMAGE_ISLANDS))
    g->DrawImage(islands, CellX(ISLAND_COLUMN), CellY(ISLAND_ROW), Zestral::Rect(0, 0, CELL, CELL));
  if (Zestral::Image* whirl = mResources->GetImage(IMAGE_WHIRL))
    g->DrawImage(whirl, CellX(WHIRL_COLUMN) + 1, CellY(WHIRL_ROW) + 1,
                 Zestral::Rect(0, 0, WHIRL_FRAME, WHIRL_FRAME));
  for (const Piece& piece : SHIPS)
    if (Zestral::Image* sheet = mResources->GetImage(piece.image))
      g->DrawImage(sheet, CellX(piece.column) - 5, CellY(piece.row) - 10,  // as on the board
                   Zestral::Rect(SHIP_FRAME * piece.heading, 0, SHIP_FRAME, SHIP_FRAME));
  // The ship's eight possible moves.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (Zestral::Image* arrow = (dx || dy) ? mResources->GetArrowImage(dx, dy) : nullptr)
        g->DrawImage(arrow, CellX(PLAYER_COLUMN + dx) + (CELL - arrow->GetWidth()) / 2,
                     CellY(PLAYER_ROW + dy) + (CELL - arrow->GetHeight()) / 2);
}

void HowToPlayScreen::DrawNotes(Zestral::Graphics* g) {
  Zestral::Font* font = mFont.get();
  if (!font) return;
  for (const Note& note : NOTES_TEXT) {
    int y = note.y;
    for (const std::string& line : note.lines) {
      if (note.x < 0)
        DrawCentred(g, font, line, mWidth / 2, y, NOTES);
      else
        DrawText(g, font, line, note.x, y, NOTES);
      // Each following line sits one font line spacing lower.
      y += font->GetLineSpacing();
    }
  }
}

}  // namespace Saltmere
