#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "app/directory_unit.h"
#include "app/mode.h"
#include "saver/settings_file.h"
#include "scrn/settings_values.h"

namespace fs = std::filesystem;

namespace lw {
namespace {

TEST(ModeTest, OnlyAFirstParameterSlashSInAnyCaseRunsTheSaver) {
  const std::pair<std::vector<std::string>, bool> cases[] = {
      {{"/S"}, true},         {{"/s"}, true},        {{"/S", "more", "/c"}, true},
      {{"/s", "/c"}, true},   {{}, false},           {{""}, false},
      {{"/c"}, false},        {{"/C"}, false},       {{"/a"}, false},
      {{"/p", "/S"}, false},  {{"-s"}, false},       {{"s"}, false},
      {{"/SAVE"}, false},     {{" /S"}, false},      {{"/S "}, false},
      {{"\\S"}, false},       {{"/\xc5\xbf"}, false},  // a long s: only a to z change
  };
  for (const auto& [params, saver] : cases) {
    std::string shown;
    for (const auto& p : params) shown += "[" + p + "]";
    EXPECT_EQ(IsSaverMode(params), saver) << shown;
  }
}

class DirectoryUnitTest : public ::testing::Test {
protected:
  void SetUp() override { saved_ = fs::current_path(); }
  void TearDown() override { fs::current_path(saved_); }
  fs::path saved_;
};

TEST_F(DirectoryUnitTest, KeepsTheProgramDirectoryWhole) {
  // Far beyond the old 67 characters.
  const fs::path deep = fs::temp_directory_path() / ("lw_dir_" + std::to_string(::getpid())) /
                        std::string(60, 'a') / std::string(60, 'b');
  fs::create_directories(deep);
  EXPECT_TRUE(EnterProgramDirectory(deep));
  EXPECT_EQ(fs::current_path(), deep);
  fs::current_path(saved_);
  fs::remove_all(deep.parent_path().parent_path());
}

TEST_F(DirectoryUnitTest, ADirectoryThatCannotBeEnteredDoesNotEndTheProgram) {
  EXPECT_FALSE(EnterProgramDirectory("/nonexistent-linkwise-dir/x"));
  EXPECT_EQ(fs::current_path(), saved_);
}

TEST_F(DirectoryUnitTest, RunMakesTheExecutablesDirectoryCurrent) {
  RunDirectoryUnit();
  EXPECT_EQ(fs::current_path(), fs::read_symlink("/proc/self/exe").parent_path());
}

TEST(FreeAndClearTest, FreesAndClears) {
  struct Counted {
    explicit Counted(int& n) : n_(n) {}
    ~Counted() { ++n_; }
    int& n_;
  };
  int freed = 0;
  auto* p = new Counted(freed);
  FreeAndClear(p);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(freed, 1);
  FreeAndClear(p);  // nothing held: nothing happens
  EXPECT_EQ(freed, 1);
}

struct SettingsCase {
  const char* name;
  const char* file;  // nullptr: no file
  int16_t minutes, badness, sound;
  std::string tipPath;
};

TEST(SettingsReadTest, ReadsTheFourSettingsWithTheirDefaults) {
  const fs::path root = fs::temp_directory_path() / ("lw_settings_" + std::to_string(::getpid()));
  setenv("XDG_CONFIG_HOME", root.c_str(), 1);
  const SettingsCase cases[] = {
      {"no file", nullptr, 2, 50, 1, "c:\\parvista\\"},
      {"no Config section", "[Other]\nChangeMinutes=9\n", 2, 50, 1, "c:\\parvista\\"},
      {"all four", "[Config]\nChangeMinutes=5\nPudgettBadness=80\nSoundFlag=0\nTipPath=/home/me/tips/\n", 5, 80,
       0, "/home/me/tips/"},
      {"hex and junk", "[Config]\nChangeMinutes=0x1E\nPudgettBadness=$10\nSoundFlag=on\n", 30, 16, 1,
       "c:\\parvista\\"},
      {"low 16 bits", "[Config]\nChangeMinutes=70000\nPudgettBadness=-70000\nSoundFlag=65537\n", 4464, -4464, 1,
       "c:\\parvista\\"},
      {"empty values", "[Config]\nChangeMinutes=\nTipPath=\n", 2, 50, 1, ""},
      {"no trailing backslash kept", "[Config]\nTipPath=c:\\tips\n", 2, 50, 1, "c:\\tips"},
      {"Windows file", "[CONFIG]\r\nchangeminutes=12\r\nSOUNDFLAG=2\r\n", 12, 50, 2, "c:\\parvista\\"},
  };
  for (const SettingsCase& c : cases) {
    fs::remove_all(root);
    if (c.file) {
      fs::create_directories(root / "linkwise");
      std::ofstream(root / "linkwise" / "PARVISTA.INI", std::ios::binary) << c.file;
    }
    settings.changeMinutes = settings.pudgettBadness = settings.soundFlag = -1;
    settings.tipPath = "unset";
    settings = ReadSettings();
    EXPECT_EQ(settings.changeMinutes, c.minutes) << c.name;
    EXPECT_EQ(settings.pudgettBadness, c.badness) << c.name;
    EXPECT_EQ(settings.soundFlag, c.sound) << c.name;
    EXPECT_EQ(settings.tipPath, c.tipPath) << c.name;
  }
  fs::remove_all(root);
  unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace lw
