/*
 * Keeps settings as one JSON object in memory and rewrites the whole file when a value changes.
 * Opening replaces whatever was set before it.
 */
#include "engine/storage/settings.h"

#include "engine/core/immortal.h"
#include "engine/core/json.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

void setAside(const std::filesystem::path& file) {
    std::error_code error;
    std::string spare = file.string() + ".damaged";
    // Looks for a free name, so earlier spares survive: ".damaged", then ".damaged2", ".damaged3".
    // A failed rename, as when there is no file at all, is ignored.
    for (int n = 2; std::filesystem::exists(spare, error); ++n)
        spare = file.string() + ".damaged" + std::to_string(n);
    std::filesystem::rename(file, spare, error);
}

}  // namespace

void Settings::open(std::filesystem::path file) {
    file_ = std::move(file);
    const auto stored = json::parseObject(readFile(file_).value_or(""));
    // This has to happen before the next change, which would write over the unreadable content.
    if (!stored) setAside(file_);
    values_ = stored.value_or(json::object());
}

int Settings::getInt(const char* key, int missing) const {
    return json::getInt(values_, key, missing);
}

bool Settings::getBool(const char* key, bool missing) const {
    return json::getBool(values_, key, missing);
}

float Settings::getFloat(const char* key, float missing) const {
    return static_cast<float>(json::getDouble(values_, key, missing));
}

std::string Settings::getString(const char* key) const {
    return json::getString(values_, key);
}

void Settings::set(const char* key, Json::Value value) {
    // An unchanged value costs no disk access.
    if (json::member(values_, key) == value) return;
    values_[key] = std::move(value);
    if (!file_.empty()) writeFile(file_, json::write(values_));
}

Settings& settings() {
    return immortal<Settings>();
}

}  // namespace engine
