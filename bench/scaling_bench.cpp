// The copy that shows a frame on a large screen: the 640 x 480 scene written
// at a whole-number scale with nearest-neighbour pixels.
#include <benchmark/benchmark.h>

#include "platform/gfx/scaling.h"

namespace {

void BM_ShowFrameScaled(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  lw::gfx::Surface frame(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) frame.Set(x, y, static_cast<uint32_t>((x * 7 + y * 13) & 0xFFFFFF));
  lw::gfx::Surface shown(640 * scale, 480 * scale);
  for (auto _ : state) {
    lw::gfx::ScaleNearest(frame, scale, shown);
    benchmark::DoNotOptimize(shown.Pixels());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(shown.PixelCount() * sizeof(uint32_t)));
  state.SetLabel(std::to_string(640 * scale) + "x" + std::to_string(480 * scale));
}
// 1: 640 x 480 as it is; 2: on 1920 x 1080; 3: on 2560 x 1440; 4: on 3840 x 2160.
BENCHMARK(BM_ShowFrameScaled)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
