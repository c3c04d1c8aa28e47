#include "engine/storage/files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/immortal.h"
#include "engine/core/main_thread.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct Directories {
    fs::path writable;
};

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool writeFile(const fs::path& path, std::string_view bytes) {
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return false;
    if (write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        close(descriptor);
        unlink(temporary.c_str());
        return false;
    }
    // Waiting for the disk can take longer than a frame.
    runDetached([descriptor] {
        fdatasync(descriptor);
        close(descriptor);
    });
    return true;
}

const fs::path& writableDirectory() {
    return immortal<Directories>().writable;
}

bool setWritableDirectory(const fs::path& path) {
    std::error_code error;
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    immortal<Directories>().writable = path;
    return !error && access(path.c_str(), W_OK) == 0;
}

}  // namespace engine
