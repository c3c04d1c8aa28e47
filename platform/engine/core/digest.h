#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Lowercase hexadecimal, two digits a byte.
std::string hexEncoded(std::string_view bytes);
std::optional<std::string> hexDecoded(std::string_view digits);

std::string md5Hex(std::string_view bytes);

/// Unpredictable bytes from the system, in hexadecimal.
std::string randomHex(size_t byteCount);

}  // namespace engine
