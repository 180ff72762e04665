#pragma once
// A fresh folder under the system's temporary directory, removed with everything in it when the
// test ends. Data-file tests write their cases into it and load them like the game does.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace holdout::testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("holdout-test-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

    // Writes `text` to `relative` inside the folder and returns the file's full path.
    std::string Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace holdout::testing
