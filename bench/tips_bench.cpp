// The tip library: one LoadTip against the built library (both tables read
// afresh each call), and checking and building the whole source set.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/io/tip_library.h"
#include "tip_compiler.h"

namespace {

void BM_LoadTip(benchmark::State& state) {
  const std::string tipPath = std::string(LW_DATA_DIR) + "/";
  int16_t n = 0;
  std::size_t chars = 0;
  for (auto _ : state) {
    // A title may come back with no lines, so the first is measured only when there is one.
    lw::LoadTip(
        tipPath, n, [&](const std::vector<std::string>& l) { chars += l.empty() ? 0 : l[0].size(); },
        [&](const std::string& t) { chars += t.size(); });
    // 389 shares no factor with the 1067 tips, so n runs 0, 389, 778, 100 and on through every tip
    // before one repeats, spreading the reads over the library.
    n = static_cast<int16_t>((n + 389) % lw::kTipCount);
  }
  benchmark::DoNotOptimize(chars);
}
BENCHMARK(BM_LoadTip)->Unit(benchmark::kMicrosecond);

void BM_CompileWholeSet(benchmark::State& state) {
  std::vector<std::filesystem::path> paths;
  for (const auto& e : std::filesystem::directory_iterator(LW_TIPS_SOURCE_DIR))
    if (e.path().extension() == ".txt") paths.push_back(e.path());
  // Directory order is unspecified; sorting hands the compiler the same sequence on every run.
  std::sort(paths.begin(), paths.end());
  std::vector<lw::tipc::SourceFile> files;
  // All sources are read into memory before the timed loop, so the figure leaves out disk reads.
  for (const auto& p : paths) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    files.push_back({p.filename().string(), ss.str()});
  }
  for (auto _ : state) {
    auto r = lw::tipc::CompileTips(files, {lw::kTipCount, true});
    benchmark::DoNotOptimize(r.library);
  }
}
BENCHMARK(BM_CompileWholeSet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
