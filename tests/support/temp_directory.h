/*
 * Makes a uniquely named folder under the system's temporary directory and removes it, contents
 * included, on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace test {

/// A new, empty folder that goes when the object does.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = std::filesystem::temp_directory_path() / "niuniu-test-XXXXXX";
        // mkdtemp writes the name it chose over the X's, so the pattern has to be a writable
        // string.
        path_ = mkdtemp(pattern.data());
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace test
