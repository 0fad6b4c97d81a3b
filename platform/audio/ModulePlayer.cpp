#include "platform/audio/ModulePlayer.h"
#include <algorithm>
#include <libopenmpt/libopenmpt.h>

namespace Platform {
namespace {
// Cubic interpolation: the default windowed sinc costs several times more for a difference that
// game music played under effects does not show.
constexpr int INTERPOLATION_TAPS = 4;

openmpt_module* CreateModule(const std::vector<uint8_t>& bytes) {
  int error = 0;
  openmpt_module* module = openmpt_module_create_from_memory2(
      bytes.data(), bytes.size(), openmpt_log_func_silent, nullptr, openmpt_error_func_ignore,
      nullptr, &error, nullptr, nullptr);
  if (module == nullptr) return nullptr;
  openmpt_module_set_render_param(module, OPENMPT_MODULE_RENDER_INTERPOLATIONFILTER_LENGTH,
                                  INTERPOLATION_TAPS);
  return module;
}

}  // namespace

std::unique_ptr<ModulePlayer> ModulePlayer::Load(const uint8_t* data, size_t size) {
  if (data == nullptr || size == 0) return nullptr;
  auto bytes = std::make_shared<const std::vector<uint8_t>>(data, data + size);
  openmpt_module* module = CreateModule(*bytes);
  if (module == nullptr) return nullptr;
  return std::unique_ptr<ModulePlayer>(new ModulePlayer(std::move(bytes), module));
}

std::unique_ptr<ModulePlayer> ModulePlayer::Share() const {
  return std::unique_ptr<ModulePlayer>(new ModulePlayer(bytes_, nullptr));
}

ModulePlayer::ModulePlayer(std::shared_ptr<const std::vector<uint8_t>> bytes, openmpt_module* module)
    : bytes_(std::move(bytes)), module_(module) {
  if (module_) openmpt_module_set_repeat_count(module_, -1);
}

ModulePlayer::~ModulePlayer() { Release(); }

openmpt_module* ModulePlayer::Module() {
  if (!module_) {
    module_ = CreateModule(*bytes_);
    if (module_) openmpt_module_set_repeat_count(module_, looping_ ? -1 : 0);
  }
  return module_;
}

void ModulePlayer::Release() {
  if (module_) openmpt_module_destroy(module_);
  module_ = nullptr;
}

void ModulePlayer::Play() {
  openmpt_module* module = Module();
  if (!module) return;  // only when memory ran out: the bytes were a module before
  openmpt_module_set_position_seconds(module, 0.0);
  playing_ = true;
  paused_ = false;
}

void ModulePlayer::Stop() {
  playing_ = false;
  paused_ = false;
  Release();  // the next Play starts from the beginning anyway
}

void ModulePlayer::SetPaused(bool paused) { paused_ = paused; }

// A stopped player has no position to set: Play starts from the beginning.
void ModulePlayer::SetOrder(int order) {
  if (module_) openmpt_module_set_position_order_row(module_, order, 0);
}

void ModulePlayer::SetLooping(bool looping) {
  looping_ = looping;
  if (module_) openmpt_module_set_repeat_count(module_, looping ? -1 : 0);
}

void ModulePlayer::SetVolume(int volume) { volume_ = std::clamp(volume, 0, 256); }

void ModulePlayer::MixInto(float* out, int frames, int rate, float* scratch) {
  if (!playing_ || paused_ || !module_) return;
  const size_t got = openmpt_module_read_interleaved_float_stereo(module_, rate, frames, scratch);
  if (got < static_cast<size_t>(frames)) playing_ = false;  // a non-looping module reached its end
  const float scale = volume_ / 256.0f;
  if (scale == 0.0f) return;
  for (size_t i = 0; i < got * 2; ++i) out[i] += scratch[i] * scale;
}

}  // namespace Platform
