#pragma once

#include <json/value.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The only way in which outside JSON is read. Nothing here throws: a key of the wrong type, or of something
// that is no object, reads as missing, and numbers saturate.
namespace engine::json {

/// Nothing when the text is malformed, nested too deeply, or has another kind of root.
std::optional<Json::Value> parseObject(std::string_view text);
std::optional<Json::Value> parseArray(std::string_view text);

/// Compact, keys in ascending order, raw UTF-8, with a closing line feed.
std::string write(const Json::Value& value);

/// An object from its members: `json::object({{"method", name}, {"page", 2}})`.
Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members = {});

/// The member, of whatever type; null when it is missing.
const Json::Value& member(const Json::Value& parent, std::string_view key);

int getInt(const Json::Value& parent, std::string_view key, int missing = 0);
/// Whole numbers exactly, fractions truncated toward zero.
int64_t getInt64(const Json::Value& parent, std::string_view key, int64_t missing = 0);
double getDouble(const Json::Value& parent, std::string_view key, double missing = 0);
bool getBool(const Json::Value& parent, std::string_view key, bool missing = false);
std::string getString(const Json::Value& parent, std::string_view key, std::string missing = {});
/// An empty array or object when missing, so that the result can always be walked.
const Json::Value& getArray(const Json::Value& parent, std::string_view key);
const Json::Value& getObject(const Json::Value& parent, std::string_view key);

// The same rules for the elements of an array.
int asInt(const Json::Value& value, int otherwise = 0);
int64_t asInt64(const Json::Value& value, int64_t otherwise = 0);
std::string asString(const Json::Value& value, std::string otherwise = {});

}  // namespace engine::json
