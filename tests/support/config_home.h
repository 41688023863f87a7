// A configuration directory of the test's own, where the user's
// PARVISTA.INI is looked for while the fixture lives.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "test_env.h"

namespace lw::test {

class ConfigHomeTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The test's name and the process id keep tests running side by side out of each other's
    // directory.
    root_ = std::filesystem::temp_directory_path() /
            ("lw_config_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
             std::to_string(::getpid()));
    // Process ids are reused, so remains of an earlier run may be here.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    SetEnv(kConfigHomeVar, root_.string());
  }
  void TearDown() override {
    UnsetEnv(kConfigHomeVar);
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path Ini() const { return root_ / kConfigLeaf / "PARVISTA.INI"; }
  void Put(const std::string& text) const {
    // SetUp makes just the root, so the directories between it and the file are made here.
    std::filesystem::create_directories(Ini().parent_path());
    std::ofstream(Ini(), std::ios::binary) << text;
  }
  std::string Get() const {
    // A missing file fails to open and reads as an empty string, the same as an empty one.
    std::ifstream in(Ini(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::filesystem::path root_;
};

}  // namespace lw::test
