/*
 * Runs outside programs inside a private temporary folder and passes files in and out by name. The
 * folder lives exactly as long as the object, so results have to be read before it goes.
 */
#include "workshop.h"

#include <glib.h>

namespace bake {

Workshop::Workshop(Fault& fault) {
    const Owned<char, g_free> folder(g_dir_make_tmp("niuniu-bake-XXXXXX", nullptr));
    if (folder) {
        folder_ = folder.get();
    } else {
        fault.set("cannot make a temporary folder");
    }
}

Workshop::~Workshop() {
    std::error_code ignored;
    // An empty path means that the folder was never made, so there is nothing to remove.
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
}

void Workshop::run(Words command, Fault& fault) const {
    if (fault) return;
    std::vector<char*> arguments;
    // The pointers lead into command's own strings, which stay unchanged until the program has
    // ended. The array must end with a null.
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    char* complaint = nullptr;
    int status = 0;
    const auto flags = GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL);
    if (!g_spawn_sync(folder_.c_str(), arguments.data(), nullptr, flags, nullptr, nullptr, nullptr,
                      &complaint, &status, nullptr)) {
        return fault.set("cannot run " + command[0] + ": is it installed?");
    }
    const Owned<char, g_free> owner(complaint);
    // The message carries what the program wrote to its error stream, with the surrounding
    // whitespace stripped in place.
    if (status != 0) fault.set(command[0] + " failed: " + g_strstrip(complaint));
}

void Workshop::write(const std::string& name, const std::string& bytes, Fault& fault) const {
    if (!fault) writeFile(folder_ / name, bytes, fault);
}

std::string Workshop::read(const std::string& name, Fault& fault) const {
    const auto bytes = readFile(folder_ / name);
    if (!bytes) fault.set(name + " was not made");
    return bytes.value_or("");
}

}  // namespace bake
