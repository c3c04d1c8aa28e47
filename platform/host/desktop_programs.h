#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The desktop's own programs, started without a shell.
namespace host {

/// Hands the address to xdg-open and returns at once.
void openInBrowser(const std::string& url);

/// Blocks while the player picks a picture in zenity; nothing when they cancel or it is not installed.
std::optional<std::filesystem::path> choosePictureFile();

}  // namespace host
