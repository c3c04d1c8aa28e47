#pragma once

#include <string>
#include <string_view>

namespace practice {

/// What is stored in place of a password: "rounds:salt:hash", by PBKDF2 with a fresh salt.
std::string hashPassword(std::string_view password);

/// False for every password while nothing is stored.
bool checkPassword(std::string_view password, std::string_view stored);

/// Compares in a time that does not tell where two secrets differ.
bool sameSecret(std::string_view a, std::string_view b);

}  // namespace practice
