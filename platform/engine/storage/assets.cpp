/*
 * Maps flat asset names to files in one folder, which is kept in a shared state together with the
 * names that were asked for in vain. Reading goes through the recording lookup, which in turn
 * relies on the silent one, so the checks on a name exist in one place.
 */
#include "engine/storage/assets.h"

#include "engine/core/immortal.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

struct Assets {
    std::filesystem::path directory;
    std::set<std::string> missing;
};

}  // namespace

void setAssetDirectory(std::filesystem::path directory) {
    immortal<Assets>().directory = std::move(directory);
}

void useInstalledAssets() {
    std::error_code error;
    const auto home = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    // For an executable /opt/game/bin/app this tries /opt/game/bin/assets, then
    // /opt/game/share/niuniu/assets. The error code turns a failed check into a no instead of an
    // exception.
    for (const auto& folder : {home / "assets", home.parent_path() / "share/niuniu/assets"})
        if (std::filesystem::is_directory(folder, error)) return setAssetDirectory(folder);
    setAssetDirectory(NIUNIU_ASSET_DIR);
}

std::optional<std::filesystem::path> peekAsset(const std::string& name) {
    const auto& assets = immortal<Assets>();
    // Assets lie flat, so a name never needs a separator; a zero byte would cut it short.
    const bool plain = name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
    std::error_code error;
    // A name such as ".." contains no separator but is turned down here, because it is a
    // directory.
    if (plain && std::filesystem::is_regular_file(assets.directory / name, error))
        return assets.directory / name;
    return std::nullopt;
}

std::optional<std::filesystem::path> findAsset(const std::string& name) {
    auto file = peekAsset(name);
    if (!file) immortal<Assets>().missing.insert(name);
    return file;
}

std::string readAsset(const std::string& name) {
    const auto path = findAsset(name);
    return path ? readFile(*path).value_or("") : "";
}

const std::set<std::string>& missingAssets() {
    return immortal<Assets>().missing;
}

}  // namespace engine
