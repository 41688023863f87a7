// The real tip set, compiled by the tool and read back tip by tip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/io/tip_library.h"
#include "tip_compiler.h"
#include "tip_fixture.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

std::vector<tipc::SourceFile> RealSources() {
  std::vector<fs::path> paths;
  if (fs::is_directory(LW_TIPS_SOURCE_DIR))
    for (const auto& e : fs::directory_iterator(LW_TIPS_SOURCE_DIR))
      if (e.path().extension() == ".txt") paths.push_back(e.path());
  std::sort(paths.begin(), paths.end());
  std::vector<tipc::SourceFile> files;
  for (const fs::path& p : paths) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    files.push_back({p.filename().string(), ss.str()});
  }
  return files;
}

TEST(RealTipSet, ReadsBackAsWritten) {
  const tipc::CompileResult src = tipc::CompileTips(RealSources(), {kTipCount, true});
  ASSERT_TRUE(src.problems.empty()) << src.problems.front();
  if (src.tips.empty()) GTEST_SKIP() << "no tips yet";

  test::TempDir out("realset");
  const std::string cmd = std::string("\"") + LW_TIPC_EXE + "\" --expect 1067 --partial --out \"" +
                          out.path().string() + "\" \"" + LW_TIPS_SOURCE_DIR + "\" 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);

  for (int16_t n = 0; n < kTipCount; ++n) {
    const tipc::SourceTip& want = src.tips[n % src.tips.size()];
    std::vector<std::string> title;
    std::string text;
    LoadTip(
        out.prefix(), n, [&](const std::vector<std::string>& l) { title = l; },
        [&](const std::string& t) { text = t; });
    ASSERT_EQ(title, std::vector<std::string>{want.title}) << "tip " << n;
    ASSERT_EQ(text, want.text) << "tip " << n << " \"" << want.title << "\"";
  }
}

TEST(RealTipSet, IsComplete) {
  const tipc::CompileResult src = tipc::CompileTips(RealSources(), {kTipCount, true});
  if (src.tips.size() < static_cast<std::size_t>(kTipCount))
    GTEST_SKIP() << "the set has " << src.tips.size() << " of " << kTipCount << " tips so far";
  EXPECT_EQ(src.tips.size(), static_cast<std::size_t>(kTipCount));
}

}  // namespace
}  // namespace lw
