// Renders a module from each given start order with libopenmpt and reports, per start order,
// the orders it visits in a minute, how long one pass of its loop lasts (or when a jingle
// falls silent), and its peak and RMS level. Used to tune the mix and to look for sections
// that run into each other.
//   modcheck FILE SECONDS ORDER...
#include <libopenmpt/libopenmpt.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

namespace {

constexpr int kRate = 44100;

void Report(openmpt::module& mod, double seconds, int start) {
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
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s FILE SECONDS ORDER...\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    openmpt::module mod(data);
    mod.set_repeat_count(-1);
    std::printf("orders %d, patterns %d, samples %d, channels %d\n", mod.get_num_orders(),
                mod.get_num_patterns(), mod.get_num_samples(), mod.get_num_channels());
    for (int i = 3; i < argc; ++i) Report(mod, std::atof(argv[2]), std::atoi(argv[i]));
  } catch (const openmpt::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
