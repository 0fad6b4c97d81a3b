/*
 * Shows the voyage map as a widget that owns its button. The constructor picks the chapter from
 * the level and starts the route where the previous chapter ended. Each Update adds a step every
 * DOT_PERIOD updates, and Draw turns that progress into dots and X marks through DotsShown and
 * MarksShown. The button joins and leaves the manager together with the map, and Resize keeps it
 * centred on the bottom edge.
 */
#include "game/screens/PirateMap.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/WidgetManager.h"
#include "game/board/GameIds.h"
#include "game/board/GameResources.h"

namespace Saltmere {

namespace {

struct Point {
  int x, y;
};

constexpr Point ROUTE[PirateMap::ROUTE_DOTS] = {
    {254, 87},  {266, 102}, {280, 115}, {293, 129}, {304, 147}, {316, 164}, {324, 181},
    {327, 196}, {296, 218}, {277, 220}, {257, 218}, {237, 211}, {217, 202}, {200, 198},
    {182, 195}, {165, 192}, {150, 191}, {122, 207}, {126, 222}, {132, 237}, {138, 251},
    {146, 266}, {182, 296}, {197, 300}, {212, 305}, {228, 309}, {240, 315}, {285, 314},
    {301, 312}, {319, 312}, {339, 314}, {352, 317}, {373, 335}, {363, 344}, {363, 359}};

// The dots reached by the end of each chapter, and each chapter's X mark.
constexpr int DOTS_BY_CHAPTER[PirateMap::CHAPTERS] = {0, 8, 17, 22, 27, 32, 35};
constexpr Point MARKS[PirateMap::CHAPTERS] = {{222, 59},  {309, 202}, {108, 172}, {141, 275},
                                              {246, 303}, {362, 302}, {352, 363}};

constexpr int BUTTON_NUDGE = 10;  // right of centre
constexpr int BACKDROP_X = 173;   // the board's place in the backdrop, which frames the map

// Chapters past the table (level 80 and on) count as the last, so nothing reads beyond it.
int DotsBy(int chapter) {
  // A negative chapter, such as the one before chapter 0, has no dots. The table's last entry
  // equals ROUTE_DOTS, so the count never runs past ROUTE.
  return chapter < 0 ? 0 : DOTS_BY_CHAPTER[std::min(chapter, PirateMap::CHAPTERS - 1)];
}

}  // namespace

PirateMap::PirateMap(GameResources* resources, int level, Zestral::ButtonListener* listener)
    : mResources(resources),
      mChapter(level / 10),
      mProgress(DotsBy(mChapter - 1)),
      mButton(std::make_unique<Zestral::ButtonWidget>(BUTTON, listener)) {
  mButton->mButtonImage = resources->GetImage(IMAGE_MAPBUTTONUNLIT);
  mButton->mOverImage = resources->GetImage(IMAGE_MAPBUTTONLIT);
}

PirateMap::~PirateMap() = default;

int PirateMap::DotsShown() const {
  // Progress is clamped to this chapter's total, so level 25 shows 8 dots rising to 17 and then
  // stays at 17 while Update keeps counting.
  return mChapter >= CHAPTERS ? ROUTE_DOTS : std::clamp(mProgress, 0, DotsBy(mChapter));
}

int PirateMap::MarksShown() const {
  if (mChapter >= CHAPTERS) return CHAPTERS;
  // The chapter's own mark appears one step after its last dot: chapter 2 shows 2 marks, then 3
  // once progress reaches 18.
  return std::max(mChapter, 0) + (mProgress > DotsBy(mChapter) ? 1 : 0);
}

void PirateMap::AttachedToManager(Zestral::WidgetManager* manager) {
  Widget::AttachedToManager(manager);
  manager->AddWidget(mButton.get());
}

void PirateMap::DetachedFromManager(Zestral::WidgetManager* manager) {
  // Removal mirrors AttachedToManager in reverse order, before the base class lets go of the
  // manager.
  manager->RemoveWidget(mButton.get());
  Widget::DetachedFromManager(manager);
}

void PirateMap::Resize(int x, int y, int width, int height) {
  Widget::Resize(x, y, width, height);
  Zestral::Image* lit = mResources->GetImage(IMAGE_MAPBUTTONLIT);
  const int w = lit ? lit->GetWidth() : 0, h = lit ? lit->GetHeight() : 0;
  mButton->Resize(x + (width - w) / 2 + BUTTON_NUDGE, y + height - h, w, h);
}

void PirateMap::Update() {
  Widget::Update();
  if (mUpdateCount % DOT_PERIOD == 0) {
    ++mProgress;
    MarkDirty();
  }
}

void PirateMap::Draw(Zestral::Graphics* g) {
  if (Zestral::Image* map = mResources->GetImage(IMAGE_PIRATEMAP)) g->DrawImage(map, 0, 0);
  if (Zestral::Image* backdrop = mResources->GetImage(IMAGE_BACKDROP))
    g->DrawImage(backdrop, 0, 0, Zestral::Rect(BACKDROP_X, 0, mWidth, mHeight));
  Zestral::Image* dot = mResources->GetImage(IMAGE_MAPDOT);
  Zestral::Image* mark = mResources->GetImage(IMAGE_MAPX);
  for (int i = 0; dot && i < DotsShown(); ++i) g->DrawImage(dot, ROUTE[i].x, ROUTE[i].y);
  for (int i = 0; mark && i < MarksShown(); ++i) g->DrawImage(mark, MARKS[i].x, MARKS[i].y);
}

}  // namespace Saltmere
