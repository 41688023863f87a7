#include "tip_compiler.h"

#include "platform/io/tip_library.h"
#include "tip_checks.h"

namespace lw::tipc {

CompileResult CompileTips(const std::vector<SourceFile>& files, const CompileOptions& options) {
  CompileResult r;
  std::vector<std::size_t> perFile;
  for (const SourceFile& f : files) {
    const std::size_t before = r.tips.size();
    ParseTipSource(f.name, f.content, r.tips, r.problems);
    perFile.push_back(r.tips.size() - before);
  }
  CheckTips(r.tips, r.problems);

  const auto count = static_cast<int>(r.tips.size());
  if (count != options.expect) {
    std::string msg = "the set has " + std::to_string(count) + " tips, not " + std::to_string(options.expect);
    for (std::size_t i = 0; i < files.size(); ++i)
      msg += "\n  " + files[i].name + ": " + std::to_string(perFile[i]);
    if (count > options.expect && !r.tips.empty())
      msg += "\n  the first tip over the count: " + TipName(r.tips[options.expect], options.expect);
    if (options.partial && count < options.expect)
      r.warnings.push_back(msg + "\n  (partial set: the library repeats the tips it has)");
    else
      r.problems.push_back(msg);
  }
  if (count > kTipCount)
    r.problems.push_back("the library holds at most " + std::to_string(kTipCount) + " tips");
  if (!r.problems.empty()) return r;

  std::vector<LibraryTip> lib;
  for (const SourceTip& t : r.tips) lib.push_back({*ToCp1252(t.title, nullptr), *ToCp1252(t.text, nullptr)});
  r.library = BuildLibrary(lib);
  return r;
}

}  // namespace lw::tipc
