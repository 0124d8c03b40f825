#pragma once
// A fresh data folder per test, removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

class TempDir {
public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        _path = std::filesystem::temp_directory_path() / ("lantrove_" + std::to_string(::getpid()) + "_" +
                                                          std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() { std::filesystem::remove_all(_path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(_path / name, std::ios::binary | std::ios::trunc) << text;
    }

private:
    std::filesystem::path _path;
};
