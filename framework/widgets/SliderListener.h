#pragma once

namespace Zestral {

// What a slider tells its owner, by the slider's id; value in [0, 1].
class SliderListener {
 public:
  virtual ~SliderListener() = default;
  virtual void SliderMoved(int /*id*/, double /*value*/) {}
};

}  // namespace Zestral
