#pragma once
// A fresh folder of its own under the system's temporary directory (other builds on this machine
// run the same tests at the same time), removed with everything in it when the test ends.
// Data-file tests write their cases into it and load them like the game does.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace holdout::testing {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "holdout-test-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) path_ = made;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }

    // Writes `text` to `relative` inside the folder and returns the file's full path.
    std::string Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }
    std::string path() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& relative) const { return path_ / relative; }

private:
    std::filesystem::path path_;
};

}  // namespace holdout::testing
