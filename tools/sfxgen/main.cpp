// sfxgen OUTDIR [NAME...]: writes OUTDIR/NAME.wav for the named cues (all
// eight when none is named).
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cues.h"
#include "wav_file.h"

// Looks up, synthesises and writes one cue at a time, so an unknown name returns 2 with the cues
// before it already on disk. An exception, such as a failed write, returns 1.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: sfxgen OUTDIR [NAME...]\n");
    return 2;
  }
  const std::string dir = argv[1];
  // With OUTDIR alone both iterators are equal, and the empty list selects the whole table.
  std::vector<std::string> names(argv + 2, argv + argc);
  if (names.empty())
    for (const auto& c : sfx::kCues) names.emplace_back(c.name);
  try {
    for (const auto& name : names) {
      const sfx::Cue* cue = nullptr;
      for (const auto& c : sfx::kCues)
        if (c.name == name) cue = &c;
      if (!cue) {
        std::fprintf(stderr, "sfxgen: no cue named %s\n", name.c_str());
        return 2;
      }
      sfx::WriteWave(dir + "/" + name + ".wav", cue->make());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sfxgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
