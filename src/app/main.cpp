// linkwise: "/S" runs the saver, anything else shows the settings dialog.
#include <cstdio>
#include <exception>

#include "app/program.h"

int main(int argc, char** argv) {
  try {
    return lw::RunProgram(argc, argv);
  } catch (const std::exception& e) {
    // Errors are shown in boxes while the program runs; the exit code stays 0.
    std::fprintf(stderr, "linkwise: %s\n", e.what());
  }
  return 0;
}
