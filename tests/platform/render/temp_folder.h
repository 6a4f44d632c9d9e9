/*
 * Gives a test a directory named after its process id and the running test, so test processes
 * running side by side do not share files.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_path = std::filesystem::temp_directory_path() /
             ("playhouse_render_" + std::to_string(::getpid()) + "_" + (info ? info->name() : "x"));
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
    std::filesystem::create_directories(m_path, ec);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  // A copy would hold the same path, and whichever object died first would delete the folder the
  // other still uses.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string File(const std::string& relative) const { return (m_path / relative).string(); }

 private:
  std::filesystem::path m_path;
};
