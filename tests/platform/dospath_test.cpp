#include "platform/io/dospath.h"

#include <gtest/gtest.h>

#include "../support/test_env.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace lw {
namespace {

class DosPathTest : public ::testing::Test {
protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("lw_dospath_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "data");
    fs::create_directories(root_ / "xdg");
    SetProgramDataDirOverride(root_ / "data");
    test::SetEnv("XDG_DATA_HOME", (root_ / "xdg").string());
  }
  void TearDown() override {
    SetProgramDataDirOverride(std::nullopt);
    test::UnsetEnv("XDG_DATA_HOME");
    fs::remove_all(root_);
  }
  fs::path root_;
};

#ifdef _WIN32
// On Windows only the program's own "c:\parvista\" is mapped: the rest is native.
TEST_F(DosPathTest, MapsNames) {
  const std::pair<const char*, fs::path> cases[] = {
      {"c:\\parvista\\TIPS.DAT", root_ / "data" / "TIPS.DAT"},
      {"C:\\PARVISTA\\KABOOM.wav", root_ / "data" / "KABOOM.wav"},
      {"c:/parvista/sub\\x.dat", root_ / "data" / "sub\\x.dat"},
      {"c:\\tipsTIPS.DAT", "c:\\tipsTIPS.DAT"},
      {"D:\\golf\\TIPS.DAT", "D:\\golf\\TIPS.DAT"},
      {"TIPS.DAT", "TIPS.DAT"},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(MapDosName(in), want) << in;
}

TEST(DosPathDefaults, DataDirIsTheProgramsFolder) { EXPECT_EQ(ProgramDataDir(), ProgramDir()); }
#else
// Elsewhere drives lie under the XDG data home, and names are matched without regard to case.
TEST_F(DosPathTest, MapsNames) {
  const std::pair<const char*, fs::path> cases[] = {
      {"c:\\parvista\\TIPS.DAT", root_ / "data" / "TIPS.DAT"},
      {"C:\\PARVISTA\\KABOOM.wav", root_ / "data" / "KABOOM.wav"},
      {"c:/parvista/sub\\x.dat", root_ / "data" / "sub" / "x.dat"},
      {"c:\\tipsTIPS.DAT", root_ / "xdg" / "linkwise" / "drive_c" / "tipsTIPS.DAT"},
      {"D:\\golf\\TIPS.DAT", root_ / "xdg" / "linkwise" / "drive_d" / "golf" / "TIPS.DAT"},
      {"\\golf\\a", root_ / "xdg" / "linkwise" / "drive_c" / "golf" / "a"},
      {"/home/me/tips/TIPS.DAT", "/home/me/tips/TIPS.DAT"},
      {"TIPS.DAT", "TIPS.DAT"},
      {"tips\\TIPS.DAT", "tips/TIPS.DAT"},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(MapDosName(in), want) << in;
}

TEST_F(DosPathTest, MatchesCaseInsensitivelyOnlyWhenExactIsAbsent) {
  fs::create_directories(root_ / "data" / "Sounds");
  std::ofstream(root_ / "data" / "Sounds" / "kaboom.WAV") << "x";
  std::ofstream(root_ / "data" / "TIPS.DAT") << "x";
  std::ofstream(root_ / "data" / "tips.dat") << "y";
  EXPECT_EQ(ResolveDosName("c:\\parvista\\SOUNDS\\KABOOM.wav"), root_ / "data" / "Sounds" / "kaboom.WAV");
  EXPECT_EQ(ResolveDosName("c:\\parvista\\tips.dat"), root_ / "data" / "tips.dat");
  EXPECT_EQ(ResolveDosName("c:\\parvista\\TIPS.DAT"), root_ / "data" / "TIPS.DAT");
  EXPECT_EQ(ResolveDosName("c:\\parvista\\NONE\\X"), root_ / "data" / "NONE" / "X");
}

TEST(DosPathDefaults, DataDirIsBesideTheExecutable) {
  EXPECT_EQ(ProgramDataDir(), ProgramDir().parent_path() / "share" / "linkwise");
}
#endif

}  // namespace
}  // namespace lw
