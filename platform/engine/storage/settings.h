#pragma once

#include <json/value.h>

#include <filesystem>
#include <string>

namespace engine {

/// The key-value store. Every change is on disk when its setter returns; until `open` it only keeps them
/// in memory.
class Settings {
public:
    /// Loads the file. One that cannot be read is set aside as "<name>.damaged" and the store starts empty.
    void open(std::filesystem::path file);

    int getInt(const char* key, int missing = 0) const;
    bool getBool(const char* key, bool missing = false) const;
    float getFloat(const char* key, float missing = 0) const;
    std::string getString(const char* key) const;

    void set(const char* key, Json::Value value);

private:
    std::filesystem::path file_;
    Json::Value values_{Json::objectValue};
};

Settings& settings();

}  // namespace engine
