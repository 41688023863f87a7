// From source files to a checked tip library.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tip_source.h"
#include "tip_writer.h"

namespace lw::tipc {

struct SourceFile {
  std::string name;     // shown in messages
  std::string content;  // UTF-8
};

struct CompileOptions {
  int expect = 1067;     // the number of tips the set must have
  bool partial = false;  // fewer tips only warn (while the set is being written)
};

struct CompileResult {
  std::vector<SourceTip> tips;
  std::vector<std::string> problems;  // any problem means no library
  std::vector<std::string> warnings;
  std::optional<TipLibrary> library;
};

// Parses the files in the order given, checks every tip and the count, and
// builds the library when nothing is wrong.
CompileResult CompileTips(const std::vector<SourceFile>& files, const CompileOptions& options);

}  // namespace lw::tipc
