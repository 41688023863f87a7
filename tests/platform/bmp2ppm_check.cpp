// The bmp2ppm tool from outside: what it writes, and how it refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "../support/dib_builder.h"

namespace {

namespace fs = std::filesystem;
using lw::testing::Bytes;

class Bmp2PpmTest : public ::testing::Test {
protected:
  // The process id in the name keeps test processes that run at the same time out of each other's
  // files.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("lw_bmp2ppm_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Write(const std::string& name, const Bytes& b) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before a test hands the path to the tool.
    std::ofstream(dir_ / name, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
    return dir_ / name;
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Runs the tool; returns its exit code and keeps what it said on stderr.
  int Run(const std::string& args) {
    // Paths are single-quoted for the shell. The redirection empties the file first, so err holds
    // the words of the latest run alone.
    const std::string cmd = std::string("'") + LINKWISE_BMP2PPM + "' " + args + " 2>'" + (dir_ / "err").string() + "'";
    const int status = std::system(cmd.c_str());
    err = Read(dir_ / "err");
    // std::system returns a wait status, which has to be unpacked: exit code 1 arrives as 256. The
    // -1 matches none of the codes the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

  fs::path dir_;
  std::string err;
};

TEST_F(Bmp2PpmTest, WritesBinaryPpm) {
  // Pixels are stored blue first, so 03 02 01 must come out as 01 02 03. Two pixels fill 6 bytes
  // and the row is padded to 8.
  const Bytes dib = lw::testing::MakeDib({2, 1, 24}, {}, {0x03, 0x02, 0x01, 0x06, 0x05, 0x04, 0, 0});
  const fs::path in = Write("in.bmp", lw::testing::MakeBmpFile(dib, 40));
  ASSERT_EQ(Run(Quoted(in) + " " + Quoted(dir_ / "out.ppm")), 0) << err;
  // The length 17 is 11 bytes of text header plus 6 of samples; the row padding must not be
  // copied.
  EXPECT_EQ(Read(dir_ / "out.ppm"), std::string("P6\n2 1\n255\n\x01\x02\x03\x04\x05\x06", 17));
  EXPECT_EQ(err, "");
}

TEST_F(Bmp2PpmTest, RefusesWithOneClearLine) {
  // A full picture would need 64 rows of 192 bytes, 12288 in all, and gets 10.
  Bytes truncated = lw::testing::MakeBmpFile(lw::testing::MakeDib({64, 64, 24}, {}, Bytes(10, 0)), 40);
  struct Case {
    const char* name;
    Bytes file;
    const char* says;
  } cases[] = {
      {"text.bmp", Bytes{'h', 'e', 'l', 'l', 'o'}, "too short"},
      {"trunc.bmp", truncated, "pixel data is truncated"},
  };
  for (const Case& c : cases) {
    const fs::path in = Write(c.name, c.file);
    EXPECT_EQ(Run(Quoted(in) + " " + Quoted(dir_ / "out.ppm")), 1) << c.name;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_NE(err.find(c.name), std::string::npos) << err;
    // The first newline has to be the last character. The two checks above already require some
    // text.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
  }
  EXPECT_EQ(Run(Quoted(dir_ / "missing.bmp") + " " + Quoted(dir_ / "out.ppm")), 1);
  EXPECT_NE(err.find("cannot open"), std::string::npos) << err;
  EXPECT_EQ(Run(""), 2);
}

}  // namespace
