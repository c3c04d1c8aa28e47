#pragma once

#include <string>

#include "app/prelude.h"

namespace niu {

/// The fixed texts of a screen, from a property list with a "zh_cn" and a "zh_tw" part.
class TextDictionary {
public:
    /// Keeps the part for the device's language.
    void load(const std::string& plistName);

    /// Empty when the key is missing.
    std::string localizedText(std::string_view key) const { return json::getString(languageTexts, key); }

private:
    Json::Value languageTexts;
};

}  // namespace niu
