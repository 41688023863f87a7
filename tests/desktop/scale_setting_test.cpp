#include "saver/settings_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace lw {
namespace {

namespace fs = std::filesystem;

// PARVISTA.INI in a configuration directory of the test's own.
class ScaleSetting : public ::testing::Test {
protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("lw-scale-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "linkwise");
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_ = old;
    setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
  }
  void TearDown() override {
    if (old_)
      setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(root_);
  }
  void Write(const std::string& text) { std::ofstream(root_ / "linkwise" / "PARVISTA.INI") << text; }

  fs::path root_;
  std::optional<std::string> old_;
};

TEST_F(ScaleSetting, FixedScalesAreTakenAndEverythingElseIsAutomatic) {
  const struct {
    const char* file;
    int scale;
  } cases[] = {
      {"[Config]\r\nScale=3\r\n", 3},
      {"[config]\nscale = 8\n", 8},
      {"[Config]\nScale=1\n", 1},
      {"[Config]\nScale=0\n", 0},
      {"[Config]\nScale=9\n", 0},
      {"[Config]\nScale=-2\n", 0},
      {"[Config]\nScale=big\n", 0},
      {"[Config]\nChangeMinutes=5\nSoundFlag=0\n", 0},  // a file from before the key existed
      {"[Other]\nScale=4\n", 0},
  };
  for (const auto& c : cases) {
    Write(c.file);
    EXPECT_EQ(ReadSettings().scale, c.scale) << c.file;
  }
}

TEST_F(ScaleSetting, NoSettingsFileIsAutomatic) { EXPECT_EQ(ReadSettings().scale, 0); }

}  // namespace
}  // namespace lw
