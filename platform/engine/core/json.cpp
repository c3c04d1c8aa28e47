/*
 * Wraps JsonCpp so that data of an unexpected shape yields a fallback instead of an exception.
 * Parsing accepts a text only if its root has the wanted type; the getters then look a key up
 * through member and convert it with the as... functions or container, which check the type first.
 * Lookups can therefore be nested without checks in between.
 */
#include "engine/core/json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>

#include "engine/core/numbers.h"

namespace engine::json {
namespace {

constexpr int kDeepestNesting = 64;

std::optional<Json::Value> parse(std::string_view text, Json::ValueType rootType) {
    if (text.empty()) return std::nullopt;
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = kDeepestNesting;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    // JsonCpp throws when the nesting passes stackLimit, where it returns false for ordinary
    // syntax errors.
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return std::nullopt;
    } catch (const Json::Exception&) {
        return std::nullopt;
    }
    if (root.type() != rootType) return std::nullopt;
    return root;
}

template <Json::ValueType kType>
const Json::Value& container(const Json::Value& value) {
    static const Json::Value empty(kType);
    return value.type() == kType ? value : empty;
}

}  // namespace

std::optional<Json::Value> parseObject(std::string_view text) {
    return parse(text, Json::objectValue);
}

std::optional<Json::Value> parseArray(std::string_view text) {
    return parse(text, Json::arrayValue);
}

std::string write(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value) + '\n';
}

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value result(Json::objectValue);
    // A key given twice keeps its last value.
    for (const auto& [key, value] : members) result[key] = value;
    return result;
}

// Never inserts the key. The reference points into `parent`, so it must not be kept longer than
// that. A missing key, a null member and a parent that is no object look the same to the caller.
const Json::Value& member(const Json::Value& parent, std::string_view key) {
    const Json::Value* found = parent.isObject() ? parent.find(key.data(), key.data() + key.size()) : nullptr;
    return found ? *found : Json::Value::nullSingleton();
}

int getInt(const Json::Value& parent, std::string_view key, int missing) {
    return asInt(member(parent, key), missing);
}

int64_t getInt64(const Json::Value& parent, std::string_view key, int64_t missing) {
    return asInt64(member(parent, key), missing);
}

double getDouble(const Json::Value& parent, std::string_view key, double missing) {
    const Json::Value& value = member(parent, key);
    return value.isNumeric() ? value.asDouble() : missing;
}

// Only true and false count; a 0 or 1 gives `missing`.
bool getBool(const Json::Value& parent, std::string_view key, bool missing) {
    const Json::Value& value = member(parent, key);
    return value.isBool() ? value.asBool() : missing;
}

std::string getString(const Json::Value& parent, std::string_view key, std::string missing) {
    return asString(member(parent, key), std::move(missing));
}

const Json::Value& getArray(const Json::Value& parent, std::string_view key) {
    return container<Json::arrayValue>(member(parent, key));
}

const Json::Value& getObject(const Json::Value& parent, std::string_view key) {
    return container<Json::objectValue>(member(parent, key));
}

int asInt(const Json::Value& value, int otherwise) {
    // A double holds any int exactly, so one path serves all number types. Digits in a string are
    // not converted.
    return value.isNumeric() ? saturatingCast<int>(value.asDouble()) : otherwise;
}

int64_t asInt64(const Json::Value& value, int64_t otherwise) {
    // A double has 53 bits: a whole number must not pass through one.
    switch (value.type()) {
        case Json::intValue: return value.asInt64();
        // Unsigned values above INT64_MAX are held there, where a plain cast would turn them
        // negative.
        case Json::uintValue: return static_cast<int64_t>(std::min<uint64_t>(value.asUInt64(), INT64_MAX));
        case Json::realValue: return saturatingCast<int64_t>(value.asDouble());
        default: return otherwise;
    }
}

std::string asString(const Json::Value& value, std::string otherwise) {
    return value.isString() ? value.asString() : std::move(otherwise);
}

}  // namespace engine::json
