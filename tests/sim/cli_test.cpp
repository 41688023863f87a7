// linkwise-sim run as a program: its trace, its pictures and its refusals.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bitmap_resources.h"
#include "saver/cue_clock.h"
#include "platform/io/dospath.h"
#include "platform/io/wave_info.h"
#include "sprite/resource_bitmap.h"

namespace lw::sim {
namespace {

namespace fs = std::filesystem;

// A fresh directory for one test, removed with all its content when the object goes out of scope,
// also when an ASSERT leaves the test early.
struct TempDir {
  fs::path path;
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "lwsim.XXXXXX").string();
    // mkdtemp creates the directory and writes the chosen name over the X's in place, which is why
    // it gets the string's own buffer and path is set only afterwards.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path = tmpl;
  }
  ~TempDir() { fs::remove_all(path); }
};

// The command goes through the shell, so args may contain redirections. system() returns a wait
// status, from which WEXITSTATUS takes the program's exit code.
int RunSim(const std::string& args) { return WEXITSTATUS(std::system((std::string(LINKWISE_SIM) + " " + args).c_str())); }

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A final newline does not add an empty entry, so the size is the number of lines written.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST(SimCli, SameSeedGivesTheSameBytes) {
  TempDir dir;
  const fs::path a = dir.path / "a.jsonl", b = dir.path / "b.jsonl", out = dir.path / "out.jsonl";
  ASSERT_EQ(RunSim("--seed 42 --ticks 2500 --trace " + a.string()), 0);
  ASSERT_EQ(RunSim("--seed 42 --ticks 2500 --trace " + b.string()), 0);
  // A dash as the trace name sends the trace to standard output, which the shell puts into
  // out.jsonl.
  ASSERT_EQ(RunSim("--seed 42 --ticks 2500 --trace - > " + out.string()), 0);
  const std::string text = Slurp(a);
  EXPECT_EQ(text, Slurp(b));
  EXPECT_EQ(text, Slurp(out));
  // One header, the line for tick 0 and 2500 ticks.
  EXPECT_EQ(Lines(text).size(), 2502u);
  ASSERT_EQ(RunSim("--seed 43 --ticks 2500 --trace " + b.string()), 0);
  EXPECT_NE(text, Slurp(b));
}

TEST(SimCli, HeaderNamesTheRunAndTheCueLengths) {
  TempDir dir;
  const fs::path t = dir.path / "t.jsonl";
  // With no ticks asked for, the trace is still two lines: the header and the state after
  // activation.
  ASSERT_EQ(RunSim("--seed 7 --ticks 0 --sound 0 --change-minutes 5 --trace " + t.string()), 0);
  const std::vector<std::string> lines = Lines(Slurp(t));
  ASSERT_EQ(lines.size(), 2u);
  // Stops before the tip's value, which depends on the seed's draws.
  std::string want = "{\"type\":\"header\",\"seed\":7,\"sound\":0,\"changeMinutes\":5,\"tip\":";
  EXPECT_EQ(lines[0].substr(0, want.size()), want);
  std::string cues = "\"cueTicks\":{";
  bool first = true;
  for (const char* cue : {"PIPE", "KABOOM", "SWISH", "SPLASH2", "PLOP", "SUB", "BONK", "GLASS"}) {
    const auto ms = WaveDurationMs((ProgramDataDir() / (std::string(cue) + ".wav")).string());
    // The expected ticks are worked out from the same wave files the program reads; a file whose
    // length cannot be read counts as kMissingCueMs.
    cues += std::string(first ? "" : ",") + "\"" + cue + "\":" + std::to_string(CueTicksFor(ms.value_or(kMissingCueMs)));
    first = false;
  }
  EXPECT_NE(lines[0].find(cues + "},\"rng\":"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1].substr(0, 34), "{\"type\":\"tick\",\"n\":0,\"events\":[],\"");
  EXPECT_NE(lines[1].find("\"draw\":[],\"rng\":"), std::string::npos);
}

TEST(SimCli, DumpsTheCleanCourse) {
  TempDir dir;
  const fs::path p = dir.path / "course.ppm";
  ASSERT_EQ(RunSim("--dump-background " + p.string()), 0);
  const std::string ppm = Slurp(p);
  const std::string head = "P6\n640 480\n255\n";
  // 15 bytes of header and 3 bytes per pixel: 921615 in all.
  ASSERT_EQ(ppm.size(), head.size() + 640u * 480u * 3u);
  EXPECT_EQ(ppm.substr(0, head.size()), head);
  res::RegisterBitmaps();
  const auto course = LoadResourceBitmap("COURSE");
  // Steps of 37 and 23 sample 13 rows and 28 columns spread over the picture instead of checking
  // all 307200 pixels.
  for (int y = 0; y < 480; y += 37) {
    for (int x = 0; x < 640; x += 23) {
      const uint32_t px = course->Pixels().At(x, y);
      // Rows follow each other without padding: the pixel at x 23, y 37 starts at 15 + 3 * (37 *
      // 640 + 23) = 71124. The bytes there are red, green, blue, taken from bits 16, 8 and 0 of
      // the source pixel.
      const std::size_t at = head.size() + 3u * (static_cast<std::size_t>(y) * 640u + static_cast<std::size_t>(x));
      ASSERT_EQ(static_cast<uint8_t>(ppm[at]), (px >> 16) & 0xFF) << x << "," << y;
      ASSERT_EQ(static_cast<uint8_t>(ppm[at + 1]), (px >> 8) & 0xFF);
      ASSERT_EQ(static_cast<uint8_t>(ppm[at + 2]), px & 0xFF);
    }
  }
}

TEST(SimCli, WritesEveryKthFrame) {
  TempDir dir;
  // The frames directory does not exist yet, so the program has to create it.
  ASSERT_EQ(RunSim("--seed 1 --ticks 100 --png-every 50 " + (dir.path / "frames").string()), 0);
  for (const char* name : {"frame-000050.png", "frame-000100.png"}) {
    // A missing or unreadable file loads as a null image with width 0, so the size checks also
    // prove that the file was written.
    const QImage img(QString::fromStdString((dir.path / "frames" / name).string()));
    EXPECT_EQ(img.width(), 640) << name;
    EXPECT_EQ(img.height(), 480) << name;
  }
  EXPECT_FALSE(fs::exists(dir.path / "frames" / "frame-000049.png"));
}

TEST(SimCli, PicturesDoNotChangeTheTrace) {
  TempDir dir;
  const fs::path a = dir.path / "a.jsonl", b = dir.path / "b.jsonl";
  ASSERT_EQ(RunSim("--seed 9 --ticks 300 --trace " + a.string()), 0);
  // Drawing pictures must take no random numbers and change no state, or the two traces would
  // part.
  ASSERT_EQ(RunSim("--seed 9 --ticks 300 --png-every 100 " + dir.path.string() + " --trace " + b.string()), 0);
  EXPECT_EQ(Slurp(a), Slurp(b));
}

TEST(SimCli, RefusesBadArguments) {
  // In order: no ticks, no seed, a seed that is no number, sound outside 0 and 1, an unknown
  // option, a negative seed, a picture interval of 0, and an option without its value. Each must
  // exit with 2.
  const char* cases[] = {"--seed 1", "--ticks 5", "--seed x --ticks 5", "--seed 1 --ticks 5 --sound 2",
                         "--seed 1 --ticks 5 --bogus", "--seed -1 --ticks 5", "--seed 1 --ticks 5 --png-every 0 d",
                         "--seed 1 --ticks 5 --no-sound-device"};
  for (const char* args : cases) EXPECT_EQ(RunSim(std::string(args) + " 2>/dev/null"), 2) << args;
  // Nothing asked, or help asked: the usage, and success.
  for (const char* args : {"", "--help"}) EXPECT_EQ(RunSim(std::string(args) + " >/dev/null"), 0) << args;
}

}  // namespace
}  // namespace lw::sim
