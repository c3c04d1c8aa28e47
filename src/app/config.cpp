/*
 * Turns JSON into settings: the built-in text gives the defaults, and later objects or files are
 * laid over them. A table pairs each permitted key with a reader and with the wording of its
 * fault, and the first key that fails ends the overlay. The whole process shares one instance,
 * made on first use.
 */
#include "app/config.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>

#include "engine/core/digest.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace niu {
namespace {

namespace json = engine::json;

// The included file supplies the initializer of this constant, so it must hold just that, such as
// a string literal.
constexpr std::string_view kDefaults =
#include "default_config.inc"
    ;

// The expected text completes a message such as "cid" must be a whole number. The reader returns
// false for an unfit value.
struct Field {
    const char* expected;
    std::function<bool(Config&, const Json::Value&)> read;
};

// The pointer to a member lets one function make the reader of any string setting.
Field text(std::string Config::*member) {
    return {"a string", [member](Config& config, const Json::Value& value) {
                config.*member = json::asString(value);
                return value.isString();
            }};
}

Field address(std::string Config::*member) {
    return {"an http or https address", [member](Config& config, const Json::Value& value) {
                config.*member = json::asString(value);
                return engine::isWebAddress(config.*member);
            }};
}

Field integer(int Config::*member) {
    return {"a whole number", [member](Config& config, const Json::Value& value) {
                config.*member = json::asInt(value);
                return value.isInt();
            }};
}

// The 128 digits decode to 64 bytes, the size of the table. The table changes only after both
// checks have passed.
bool readKeyTable(Config& config, const Json::Value& value) {
    const auto bytes = engine::hexDecoded(json::asString(value));
    if (!bytes || bytes->size() != config.payloadKeyTable.size()) return false;
    std::copy(bytes->begin(), bytes->end(), config.payloadKeyTable.begin());
    return true;
}

bool readScrambler(Config& config, const Json::Value& value) {
    // The range is tested before the cast to 16 bits, which would turn 65536 into 0.
    const auto fits = [](const Json::Value& number) {
        return number.isUInt() && number.asUInt() <= UINT16_MAX;
    };
    // An object with three members has size 3 as well, so the test for an array must come before
    // reading by position.
    if (!value.isArray() || value.size() != 3 || !std::all_of(value.begin(), value.end(), fits)) return false;
    const auto at = [&](int index) { return static_cast<uint16_t>(value[index].asUInt()); };
    config.loginScrambler = {at(0), at(1), at(2)};
    return true;
}

}  // namespace

Config Config::defaults() {
    Config result;
    // The built-in text must parse as an object, since the result is dereferenced without a test.
    static_cast<void>(result.overlay(*json::parseObject(kDefaults)));
    return result;
}

std::optional<std::string> Config::overlay(const Json::Value& object) {
    const std::map<std::string, Field> fields = {
        {"userApiUrl", address(&Config::userApiUrl)},
        {"payCenterApiUrl", address(&Config::payCenterApiUrl)},
        {"exchangeApiUrl", address(&Config::exchangeApiUrl)},
        {"webPageHost", address(&Config::webPageHost)},
        {"payPageHost", address(&Config::payPageHost)},
        {"practiceTillUrl", address(&Config::practiceTillUrl)},
        {"reportHost", text(&Config::reportHost)},
        {"servicePhone", text(&Config::servicePhone)},
        {"apiSignString", text(&Config::apiSignString)},
        {"payloadKeyTable", {"128 hexadecimal digits", readKeyTable}},
        {"loginScrambler", {"three numbers from 0 to 65535", readScrambler}},
        {"cid", integer(&Config::cid)},
        {"pid", integer(&Config::pid)},
    };
    // JsonCpp lists members sorted by key, not in file order, and that decides which of several
    // faults is reported. Settings from keys before the fault stay applied.
    for (const std::string& key : object.getMemberNames()) {
        const auto field = fields.find(key);
        if (field == fields.end()) return fmt::format("unknown setting \"{}\"", key);
        if (!field->second.read(*this, object[key]))
            return fmt::format("\"{}\" must be {}", key, field->second.expected);
    }
    return std::nullopt;
}

std::optional<std::string> Config::overlayFile(const std::filesystem::path& file) {
    const auto bytes = engine::readFile(file);
    const auto object = json::parseObject(bytes.value_or(""));
    // The order picks the right message: an unreadable file is parsed as empty text, so it would
    // otherwise be reported as bad JSON. The overlay runs only when both steps succeeded.
    const auto fault = !bytes ? "cannot be read" : !object ? "is not a JSON object" : overlay(*object);
    if (!fault) return std::nullopt;
    return fmt::format("{}: {}", file.string(), *fault);
}

// Callers share this object by reference, so an overlay on it shows in every later read.
Config& config() {
    static Config instance = Config::defaults();
    return instance;
}

}  // namespace niu
