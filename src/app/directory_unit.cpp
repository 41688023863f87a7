#include "app/directory_unit.h"

#include <cstdio>
#include <system_error>

#include "platform/io/dospath.h"
#include "platform/runtime.h"

namespace lw {

bool EnterProgramDirectory(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::current_path(dir, ec);
  if (ec) {
    std::fprintf(stderr, "linkwise: cannot enter the program directory %s: %s\n", dir.c_str(),
                 ec.message().c_str());
    return false;
  }
  return true;
}

void RunDirectoryUnit() {
  // The program's own files lie in its data directory (share/linkwise beside
  // bin/), so an empty or relative TipPath finds them there; a program
  // without one keeps the executable's directory.
  std::error_code ec;
  const std::filesystem::path data = ProgramDataDir();
  EnterProgramDirectory(std::filesystem::is_directory(data, ec) ? data : ProgramDir());
  Randomize();
}

}  // namespace lw
