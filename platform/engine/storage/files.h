#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces the file in one step, so that a crash leaves the old or the new one. Only its owner may read it.
/// It is flushed to the disk in the background.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);

/// The folder for what the application keeps between runs. Setting it creates it, for its owner only.
const std::filesystem::path& writableDirectory();
bool setWritableDirectory(const std::filesystem::path& path);

}  // namespace engine
