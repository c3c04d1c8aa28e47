#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace practice {

/// Stands in for an SMS gateway: the latest texts are lines of a file that only its owner may read.
class SmsOutbox {
public:
    explicit SmsOutbox(const std::filesystem::path& dataDirectory) : file_(dataDirectory / "sms.txt") {}

    /// Writes the line "phone text secret".
    [[nodiscard]] bool send(std::string_view phone, std::string_view text, std::string_view secret) const;
    /// Empty when nothing was sent to that number.
    std::string lastSecret(std::string_view phone) const;

private:
    std::filesystem::path file_;
};

}  // namespace practice
