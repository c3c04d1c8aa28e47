/*
 * Turns bytes into hexadecimal and back; the MD5 digest and the random bytes both leave through
 * hexEncoded.
 */
#include "engine/core/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <cstdlib>

namespace engine {

std::string hexEncoded(std::string_view bytes) {
    std::string digits;
    // The cast makes the byte a number from 0 to 255; 0x0a gives 0a, with its leading zero.
    for (const char byte : bytes) digits += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return digits;
}

// Takes digits of either case. Empty input gives an empty string, not nullopt.
std::optional<std::string> hexDecoded(std::string_view digits) {
    if (digits.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (; !digits.empty(); digits.remove_prefix(2)) {
        unsigned char byte = 0;
        // Both characters must be used up: at "4g" the parser stops after the 4.
        if (std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2)
            return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    return hexEncoded({reinterpret_cast<const char*>(digest), length});
}

// The result has two digits per byte, so 16 bytes give 32.
std::string randomHex(size_t byteCount) {
    std::string bytes(byteCount, '\0');
    // Going on with predictable keys would be worse than stopping.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(byteCount)) != 1)
        std::abort();
    return hexEncoded(bytes);
}

}  // namespace engine
