#include "platform/audio/ModulePlayer.h"
#include <algorithm>
#include <libopenmpt/libopenmpt.h>

namespace Platform {
namespace {
// Cubic interpolation: the default windowed sinc costs several times more for a difference that
// game music played under effects does not show.
constexpr int INTERPOLATION_TAPS = 4;
}  // namespace

std::unique_ptr<ModulePlayer> ModulePlayer::Load(const uint8_t* data, size_t size) {
  if (data == nullptr || size == 0) return nullptr;
  int error = 0;
  openmpt_module* module = openmpt_module_create_from_memory2(
      data, size, openmpt_log_func_silent, nullptr, openmpt_error_func_ignore, nullptr, &error,
      nullptr, nullptr);
  if (module == nullptr) return nullptr;
  openmpt_module_set_render_param(module, OPENMPT_MODULE_RENDER_INTERPOLATIONFILTER_LENGTH,
                                  INTERPOLATION_TAPS);
  openmpt_module_set_repeat_count(module, -1);
  return std::unique_ptr<ModulePlayer>(new ModulePlayer(module));
}

ModulePlayer::ModulePlayer(openmpt_module* module) : module_(module) {}

ModulePlayer::~ModulePlayer() { openmpt_module_destroy(module_); }

void ModulePlayer::Play() {
  openmpt_module_set_position_seconds(module_, 0.0);
  playing_ = true;
  paused_ = false;
}

void ModulePlayer::Stop() {
  playing_ = false;
  paused_ = false;
}

void ModulePlayer::SetPaused(bool paused) { paused_ = paused; }

void ModulePlayer::SetOrder(int order) { openmpt_module_set_position_order_row(module_, order, 0); }

void ModulePlayer::SetLooping(bool looping) { openmpt_module_set_repeat_count(module_, looping ? -1 : 0); }

void ModulePlayer::SetVolume(int volume) { volume_ = std::clamp(volume, 0, 256); }

void ModulePlayer::MixInto(float* out, int frames, int rate, float* scratch) {
  if (!playing_ || paused_) return;
  const size_t got = openmpt_module_read_interleaved_float_stereo(module_, rate, frames, scratch);
  if (got < static_cast<size_t>(frames)) playing_ = false;  // a non-looping module reached its end
  const float scale = volume_ / 256.0f;
  if (scale == 0.0f) return;
  for (size_t i = 0; i < got * 2; ++i) out[i] += scratch[i] * scale;
}

}  // namespace Platform
