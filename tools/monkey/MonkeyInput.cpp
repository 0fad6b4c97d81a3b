#include "tools/monkey/MonkeyInput.h"

#include <random>
#include <sstream>

#include "game/board/BoardTypes.h"
#include "platform/VirtualKeys.h"

namespace Saltmere {

namespace {

struct Spot {
  int x, y;
};

// Where the game puts its buttons: the loading screen's play link, the title's wheels and
// buttons, the menu, the buttons of its dialogs (continue, new game, quit, options, level
// complete, warnings, Treasure Island), the options' full screen box (the picture is flipped
// there), the opening demonstration's start, the tutorial's NEXT and start, and the pirate map's.
constexpr Spot kButtons[] = {
    {320, 386}, {500, 398}, {310, 398}, {287, 306}, {405, 306}, {524, 306}, {87, 441},
    {87, 263},  {87, 169},  {333, 185}, {457, 185}, {333, 221}, {457, 221}, {405, 362},
    {401, 253}, {405, 185}, {405, 223}, {320, 300}, {400, 330}, {460, 330}, {405, 382},
    {406, 440}, {568, 100}, {400, 414}, {416, 460}, {273, 253},
};

using namespace Platform;
constexpr int kKeys[] = {VK_LEFT,        VK_RIGHT,       VK_UP,          VK_DOWN,  VK_SPACE,
                         VK_NUMPAD0 + 1, VK_NUMPAD0 + 3, VK_NUMPAD0 + 5, VK_HOME,  VK_END,
                         VK_PRIOR,       VK_NEXT,        VK_INSERT,      VK_RETURN, VK_ESCAPE,
                         VK_BACK,        VK_TAB,         VK_DELETE,      VK_F1 + 1, 'A'};

constexpr int kBoardLeft = 173;  // where the game places the board on the screen

class Writer {
 public:
  explicit Writer(uint32_t seed) : mPick(seed) {}

  int Pick(int n) { return static_cast<int>(mPick() % static_cast<uint32_t>(n)); }

  void Line(int update, const std::string& text) { mText << update << ' ' << text << '\n'; }

  void Click(int update, Spot at, int button = 1, int clicks = 1) {
    const std::string xy = std::to_string(at.x) + ' ' + std::to_string(at.y);
    Line(update, "move " + xy);
    Line(update, "down " + xy + ' ' + std::to_string(button) + ' ' + std::to_string(clicks));
    Line(update + 1 + Pick(3), "up " + xy + ' ' + std::to_string(button));
  }

  Spot Anywhere() { return {Pick(640), Pick(480)}; }
  Spot OnBoard() {
    return {kBoardLeft + Pick(BOARD_CELLS) * CELL_PIXELS + CELL_PIXELS / 2,
            BOARD_TOP + Pick(BOARD_CELLS) * CELL_PIXELS + CELL_PIXELS / 2};
  }
  Spot Button() { return kButtons[Pick(sizeof kButtons / sizeof kButtons[0])]; }

  void Key(int update) {
    const int key = kKeys[Pick(sizeof kKeys / sizeof kKeys[0])];
    Line(update, "key " + std::to_string(key) + " down");
    Line(update + 1 + Pick(20), "key " + std::to_string(key) + " up");
  }

  // A name typed into whatever has the keyboard, then Enter.
  void Name(int update) {
    const int length = Pick(12);
    for (int i = 0; i < length; ++i) {
      const int c = Pick(8) == 0 ? 160 + Pick(96) : 32 + Pick(95);  // now and then Latin-1
      Line(update, "char " + std::to_string(c));
    }
    Line(update, "key " + std::to_string(VK_RETURN) + " down");
    Line(update + 1, "key " + std::to_string(VK_RETURN) + " up");
  }

  void Drag(int update, Spot from, Spot to) {
    Line(update, "move " + std::to_string(from.x) + ' ' + std::to_string(from.y));
    Line(update, "down " + std::to_string(from.x) + ' ' + std::to_string(from.y) + " 1 1");
    Line(update + 1, "move " + std::to_string(to.x) + ' ' + std::to_string(to.y));
    Line(update + 2, "up " + std::to_string(to.x) + ' ' + std::to_string(to.y) + " 1");
  }

  // One action at `update`; returns the update after it.
  int Act(int update) {
    const int roll = Pick(100);
    if (roll < 40) {
      Click(update, OnBoard());
    } else if (roll < 62) {
      Click(update, Button());
    } else if (roll < 70) {
      Click(update, Anywhere(), 1 + Pick(3), 1 + Pick(2));
    } else if (roll < 78) {
      const Spot at = Anywhere();
      Line(update, "move " + std::to_string(at.x) + ' ' + std::to_string(at.y));
    } else if (roll < 81) {
      Drag(update, Anywhere(), Anywhere());
    } else if (roll < 93) {
      Key(update);
    } else if (roll < 97) {
      Name(update);
    } else if (roll < 99) {
      Line(update, "wheel " + std::to_string(Pick(7) - 3));
    } else {
      Line(update, "leave");
    }
    return update + 25 + Pick(60);  // as a quick player: a few actions a second
  }

  std::string Text() const { return mText.str(); }

  std::ostringstream mText;

 private:
  std::mt19937 mPick;
};

}  // namespace

std::string MonkeyJournal(uint32_t seed, int updates) {
  Writer w(seed);
  w.mText << "saltmere-journal 1\nseed " << seed << "\ntime " << 1700000000u + seed % 100000u
          << "\n";
  w.Click(10, kButtons[0]);  // past the loading screen
  int update = 40;
  while (update < updates) update = w.Act(update);
  w.Line(updates + 30, "end");  // the window's close button
  return w.Text();
}

}  // namespace Saltmere
