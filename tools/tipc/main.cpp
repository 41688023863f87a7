// tipc: compiles the tip source (data/tips/*.txt) into the tip library.
//   tipc [--expect N] [--partial] --out DIR SOURCE...
// A SOURCE directory stands for its *.txt files in name order. Every problem
// is reported, naming the file and the tip; then nothing is written.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tip_compiler.h"

namespace fs = std::filesystem;
using namespace lw::tipc;

namespace {

int Usage() {
  std::cerr << "usage: tipc [--expect N] [--partial] --out DIR SOURCE...\n";
  return 2;
}

bool ReadSource(const fs::path& p, std::vector<SourceFile>& files) {
  std::ifstream in(p, std::ios::binary);
  if (!in) {
    std::cerr << "tipc: cannot read " << p.string() << "\n";
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  files.push_back({p.filename().string(), ss.str()});
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CompileOptions options;
  fs::path out;
  std::vector<fs::path> sources;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--expect" && i + 1 < argc) {
      try {
        options.expect = std::stoi(argv[++i]);
      } catch (const std::exception&) {
        return Usage();
      }
      if (options.expect < 0) return Usage();
    } else if (a == "--partial") {
      options.partial = true;
    } else if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (!a.empty() && a[0] == '-') {
      return Usage();
    } else {
      sources.emplace_back(a);
    }
  }
  if (out.empty() || sources.empty()) return Usage();

  std::vector<SourceFile> files;
  for (const fs::path& s : sources) {
    std::error_code ec;
    if (fs::is_directory(s, ec)) {
      std::vector<fs::path> txt;
      for (const auto& e : fs::directory_iterator(s, ec))
        if (e.is_regular_file() && e.path().extension() == ".txt") txt.push_back(e.path());
      std::sort(txt.begin(), txt.end(), [](const fs::path& x, const fs::path& y) {
        return x.filename().string() < y.filename().string();
      });
      for (const fs::path& p : txt)
        if (!ReadSource(p, files)) return 1;
    } else if (!ReadSource(s, files)) {
      return 1;
    }
  }

  const CompileResult r = CompileTips(files, options);
  for (const std::string& w : r.warnings) std::cerr << "tipc: warning: " << w << "\n";
  if (!r.library) {
    for (const std::string& p : r.problems) std::cerr << "tipc: " << p << "\n";
    std::cerr << "tipc: " << r.problems.size() << " problem(s); no library written\n";
    return 1;
  }
  try {
    fs::create_directories(out);
    WriteLibrary(*r.library, out);
  } catch (const std::exception& e) {
    std::cerr << "tipc: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
