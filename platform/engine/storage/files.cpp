/*
 * Reads and writes whole files and holds the path of the writable folder. Writing fills a
 * temporary file, renames it over the target and leaves the flush to a detached task.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/core/immortal.h"
#include "engine/core/main_thread.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct Directories {
    fs::path writable;
};

void flush(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    fdatasync(descriptor);
    close(descriptor);
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    // On Linux a stream can open a directory and fails only when reading, so that case is sorted
    // out first.
    if (fs::is_directory(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes;
    if (const auto size = fs::file_size(path, error); !error) bytes.reserve(size);
    // The last, partial block sets the stream's fail state, so the loop tests the count instead:
    // 70000 bytes arrive as 65536, then 4464, then 0. The file size above only serves to reserve
    // memory.
    for (char block[1 << 16]; file.read(block, sizeof block).gcount() > 0;)
        bytes.append(block, static_cast<size_t>(file.gcount()));
    return bytes;
}

bool writeFile(const fs::path& path, std::string_view bytes) {
    // The temporary file lies beside the target because a rename cannot cross file systems.
    // mkstemp fills in the X's and creates it for its owner only.
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return false;
    const bool written = write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    // Closing comes first in the condition so that the descriptor is released even after a short
    // write.
    if (close(descriptor) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0) {
        // Waiting for the disk can take longer than a frame.
        runDetached([path] { flush(path); });
        return true;
    }
    unlink(temporary.c_str());
    return false;
}

const fs::path& writableDirectory() {
    return immortal<Directories>().writable;
}

bool setWritableDirectory(const fs::path& path) {
    std::error_code error;
    // Permissions are set only on a folder that was just created; an existing one keeps its own.
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    immortal<Directories>().writable = path;
    return !error && access(path.c_str(), W_OK) == 0;
}

}  // namespace engine
