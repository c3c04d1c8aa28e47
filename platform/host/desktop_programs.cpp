/*
 * Runs desktop programs as child processes: xdg-open for a page, without holding up the caller,
 * and zenity for a picture, blocking until the player is done. Both start through spawn, and every
 * child that starts is reaped, or it would stay behind as a zombie.
 */
#include "host/desktop_programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <vector>

namespace host {
namespace {

/// Starts a program from the PATH, with `output` as its standard output and none of the game's sockets.
std::optional<pid_t> spawn(std::vector<std::string> command, int output = STDOUT_FILENO) {
    std::vector<char*> words;
    // The pointers lead into command, which is taken by value and so lives until the program has
    // started.
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The actions run in order, so this must follow the copy of output, which is itself closed
    // here.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, words[0], &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return error ? std::nullopt : std::optional(child);
}

/// Waits for the child; true when it ends well.
bool reap(pid_t child) {
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    return status == 0;
}

std::string readToEnd(int descriptor) {
    std::string text;
    char buffer[1024];
    while (true) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count > 0) text.append(buffer, count);
        if (count == 0 || (count < 0 && errno != EINTR)) return text;
    }
}

}  // namespace

void openInBrowser(const std::string& url) {
    // xdg-open may last as long as the browser does.
    if (const auto child = spawn({"xdg-open", url})) std::thread(reap, *child).detach();
}

std::optional<std::filesystem::path> choosePictureFile() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    const auto child = spawn({"zenity", "--file-selection", "--title=选择头像",
                              "--file-filter=图片 | *.png *.jpg *.jpeg *.PNG *.JPG *.JPEG"},
                             ends[1]);
    // The child has its own copy. With ours left open, readToEnd would never see the end of the
    // pipe.
    close(ends[1]);
    std::string path = readToEnd(ends[0]);
    close(ends[0]);
    // Zenity exits with a nonzero status when the player cancels.
    if (!child || !reap(*child)) return std::nullopt;
    if (path.ends_with('\n')) path.pop_back();
    return path;
}

}  // namespace host
