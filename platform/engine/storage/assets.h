#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace engine {

void setAssetDirectory(std::filesystem::path directory);

/// Uses the folder "assets" beside the executable, else ../share/niuniu/assets, else that of the build.
void useInstalledAssets();

/// The file of an asset. A name that leaves the asset folder, or that is not in it, gives nothing and is
/// recorded as missing.
std::optional<std::filesystem::path> findAsset(const std::string& name);

/// The same without the record, for names that come from outside. Any thread may call it.
std::optional<std::filesystem::path> peekAsset(const std::string& name);

/// The bytes of an asset; empty when it is missing.
std::string readAsset(const std::string& name);

const std::set<std::string>& missingAssets();

}  // namespace engine
