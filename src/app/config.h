#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Json {
class Value;
}

namespace niu {

/// What differs from one operator to the next. The signing string, the key table and the scrambler's
/// constants are secrets: they are never shown or logged.
struct Config {
    struct Scrambler {
        uint16_t key;
        uint16_t multiplier;
        uint16_t addend;
    };

    std::string userApiUrl;
    std::string payCenterApiUrl;
    std::string exchangeApiUrl;
    std::string webPageHost;
    std::string payPageHost;
    /// Where play purchases are confirmed. Only a practice server names one.
    std::string practiceTillUrl;
    std::string reportHost;
    std::string servicePhone;
    std::string apiSignString;
    std::array<uint8_t, 64> payloadKeyTable{};
    Scrambler loginScrambler{};
    int cid = 0;
    int pid = 0;

    /// The values of config/default.json.
    static Config defaults();

    /// Lays the members of a JSON object over these settings. The result is the first fault, if any.
    [[nodiscard]] std::optional<std::string> overlay(const Json::Value& object);
    [[nodiscard]] std::optional<std::string> overlayFile(const std::filesystem::path& file);
};

/// The settings in force: the defaults until launch replaces them.
Config& config();

}  // namespace niu
