// Renders a module from each given start order with libopenmpt and reports, per start order,
// the orders it visits in a minute, how long one pass of its loop lasts (or when a jingle
// falls silent), and its peak and RMS level. Used to tune the mix and to look for sections
// that run into each other. With --wav, each rendering is also written out for a spectrogram.
//   modcheck [--wav DIR] FILE SECONDS ORDER...
#include <libopenmpt/libopenmpt.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

void PutLe(std::ofstream& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(char(v >> (8 * i) & 0xFF));
}

void WriteWave(const std::string& path, const std::vector<float>& stereo) {
  std::ofstream out(path, std::ios::binary);
  std::uint32_t size = std::uint32_t(stereo.size() * 2);
  out.write("RIFF", 4);
  PutLe(out, 36 + size, 4);
  out.write("WAVEfmt ", 8);
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);
  PutLe(out, 2, 2);
  PutLe(out, kRate, 4);
  PutLe(out, kRate * 4, 4);
  PutLe(out, 4, 2);
  PutLe(out, 16, 2);
  out.write("data", 4);
  PutLe(out, size, 4);
  for (float v : stereo) PutLe(out, std::uint16_t(std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))), 2);
}

void Report(openmpt::module& mod, double seconds, int start, const std::string& wav_dir) {
  std::vector<float> all;
  mod.set_position_order_row(start, 0);
  std::vector<float> buffer(2 * 1024);
  std::set<int> visited;
  double peak = 0, sum = 0, loop_at = -1, last_sound = 0;
  long frames = 0;
  bool left_start = false;
  while (frames < kRate * seconds) {
    std::size_t got = mod.read_interleaved_stereo(kRate, 1024, buffer.data());
    if (got == 0) break;
    for (std::size_t i = 0; i < 2 * got; ++i) {
      double v = std::fabs(buffer[i]);
      peak = std::max(peak, v);
      sum += v * v;
      if (v > 1e-4) last_sound = double(frames + i / 2) / kRate;
    }
    if (!wav_dir.empty()) all.insert(all.end(), buffer.begin(), buffer.begin() + long(2 * got));
    frames += long(got);
    int order = mod.get_current_order();
    visited.insert(order);
    if (order != start) left_start = true;
    if (left_start && order == start && loop_at < 0) loop_at = double(frames) / kRate;
  }
  std::printf("order %d: rendered %.1f s, loop %.1f s, last sound %.1f s, peak %.3f, rms %.3f, orders",
              start, double(frames) / kRate, loop_at, last_sound, peak,
              std::sqrt(sum / std::max(1L, 2 * frames)));
  for (int o : visited) std::printf(" %d", o);
  std::printf("\n");
  if (!wav_dir.empty()) WriteWave(wav_dir + "/order-" + std::to_string(start) + ".wav", all);
}

}  // namespace

int main(int argc, char** argv) {
  std::string wav_dir;
  if (argc > 2 && std::string(argv[1]) == "--wav") {
    wav_dir = argv[2];
    argv += 2;
    argc -= 2;
  }
  if (argc < 4) {
    std::fprintf(stderr, "usage: modcheck [--wav DIR] FILE SECONDS ORDER...\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    openmpt::module mod(data);
    mod.set_repeat_count(-1);
    std::printf("orders %d, patterns %d, samples %d, channels %d\n", mod.get_num_orders(),
                mod.get_num_patterns(), mod.get_num_samples(), mod.get_num_channels());
    for (int i = 3; i < argc; ++i) Report(mod, std::atof(argv[2]), std::atoi(argv[i]), wav_dir);
  } catch (const openmpt::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
