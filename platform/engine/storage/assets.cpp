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

std::optional<std::filesystem::path> findAsset(const std::string& name) {
    auto& assets = immortal<Assets>();
    // Assets lie flat, so a name never needs a separator; a zero byte would cut it short.
    const bool plain = name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
    std::error_code error;
    if (plain && std::filesystem::is_regular_file(assets.directory / name, error))
        return assets.directory / name;
    assets.missing.insert(name);
    return std::nullopt;
}

std::string readAsset(const std::string& name) {
    const auto path = findAsset(name);
    return path ? readFile(*path).value_or("") : "";
}

const std::set<std::string>& missingAssets() {
    return immortal<Assets>().missing;
}

}  // namespace engine
