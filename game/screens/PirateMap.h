#pragma once
#include <memory>

#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Widget.h"

namespace Saltmere {

class GameResources;

// The voyage map after a Treasure Island level: the route so far in dots, one more every 50
// updates up to the end of this chapter (chapter = level / 10), the X marks of the chapters
// done, and a button (id PirateMap::BUTTON) that reports to the application. Chapter 7 and every
// later one (level 70 and beyond) show the whole route at once.
//
// Made by the application when the board asks for it (BoardHost::ShowPirateMap):
//   new PirateMap(resources, board->mLevel, application)
// placed at (173, 0, 467, 480) and added; on ButtonClicked(PirateMap::BUTTON) the application
// removes it, defer-deletes it and brings the board to the front.
class PirateMap : public Zestral::Widget {
 public:
  static constexpr int BUTTON = 100;
  static constexpr int DOT_PERIOD = 50;  // updates per new dot
  static constexpr int CHAPTERS = 7;
  static constexpr int ROUTE_DOTS = 35;

  PirateMap(GameResources* resources, int level, Zestral::ButtonListener* listener);
  ~PirateMap() override;

  int Chapter() const { return mChapter; }
  int Progress() const { return mProgress; }
  // What the map shows now.
  int DotsShown() const;
  int MarksShown() const;

  void AttachedToManager(Zestral::WidgetManager* manager) override;
  void DetachedFromManager(Zestral::WidgetManager* manager) override;
  using Zestral::Widget::Resize;
  void Resize(int x, int y, int width, int height) override;
  void Update() override;
  void Draw(Zestral::Graphics* g) override;

 private:
  GameResources* mResources;
  int mChapter;
  int mProgress;
  std::unique_ptr<Zestral::ButtonWidget> mButton;
};

}  // namespace Saltmere
