#pragma once
// A fresh folder for one test, below the build tree's test output folder, named after the test
// and the process id (ctest runs cases of one program side by side), removed when it goes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace game::testing {

class TestFolder {
 public:
  /** prefix-Suite.Test-pid for the running test (or prefix-pid outside one). */
  explicit TestFolder(const std::string& prefix) : path(Root() / (prefix + "-" + CurrentTestName() + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path operator/(const std::string& relative) const { return path / relative; }

  /** Where every test folder lives: never the system temporary folder itself. */
  static std::filesystem::path Root() { return std::filesystem::path(TY_TEST_OUTPUT_DIR); }

 private:
  static std::string CurrentTestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return "";
    std::string name = std::string(info->test_suite_name()) + "." + info->name() + "-";
    for (char& c : name)
      if (c == '/') c = '_';  // parameterised names
    return name;
  }

  std::filesystem::path path;
};

}  // namespace game::testing
