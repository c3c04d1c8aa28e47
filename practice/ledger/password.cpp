/*
 * Hashes passwords for storage and checks them by hashing again with the round count and salt read
 * from the stored text. The rebuilt text is compared as a whole, so a malformed record cannot
 * match.
 */
#include "practice/ledger/password.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/core/digest.h"
#include "engine/core/numbers.h"

namespace practice {
namespace {

// Every table waits while a password is hashed. The count is stored with the hash, so it can be raised.
constexpr int kRounds = 20'000;
// A stored count above this is refused before any hashing, so a damaged record cannot hold up the
// server.
constexpr int kMostRounds = 10'000'000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

std::string hashed(std::string_view password, std::string_view salt, int rounds) {
    std::string hash(kHashBytes, '\0');
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                           rounds, EVP_sha256(), kHashBytes, reinterpret_cast<unsigned char*>(hash.data())))
        return {};
    return fmt::format("{}:{}:{}", rounds, salt, engine::hexEncoded(hash));
}

}  // namespace

std::string hashPassword(std::string_view password) {
    return hashed(password, engine::randomHex(kSaltBytes), kRounds);
}

bool checkPassword(std::string_view password, std::string_view stored) {
    const int64_t rounds = engine::leadingNumber(stored);
    if (rounds < 1 || rounds > kMostRounds) return false;
    // The salt goes into the hash as its 32 hex characters, not as 16 decoded bytes. Without a
    // colon, npos + 1 wraps to 0 and substr stays in range.
    const auto salt = stored.substr(stored.find(':') + 1, 2 * kSaltBytes);
    return sameSecret(hashed(password, salt, static_cast<int>(rounds)), stored);
}

// CRYPTO_memcmp takes one length for both sides, so the sizes must be equal first.
bool sameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace practice
