#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

#include "app/prelude.h"
#include "engine/storage/plist.h"

namespace niu {
namespace {

/// The conversions of a format text, in order, such as "%d%lld".
std::string conversionsOf(const std::string& text) {
    static const std::regex conversion("%[-+ #0-9.]*(hh|h|ll|l)?[a-zA-Z%]");
    std::string found;
    for (std::sregex_iterator it(text.begin(), text.end(), conversion), end; it != end; ++it)
        found += it->str();
    return found;
}

// A text that one language lacks shows as nothing, and a format that differs takes the wrong arguments.
TEST(TextDictionaries, BothLanguagesHaveEveryTextWithTheSameFormat) {
    int dictionaries = 0;
    for (const auto& file : std::filesystem::directory_iterator(NIUNIU_ASSET_DIR)) {
        if (file.path().extension() != ".plist") continue;
        const Json::Value plist = loadPlist(file.path().filename().string());
        const Json::Value& simplified = json::getObject(plist, "zh_cn");
        const Json::Value& traditional = json::getObject(plist, "zh_tw");
        if (simplified.empty()) continue;
        ++dictionaries;
        const std::string name = file.path().filename().string();
        EXPECT_EQ(simplified.getMemberNames(), traditional.getMemberNames()) << name;
        for (const std::string& key : simplified.getMemberNames()) {
            const std::string text = json::getString(simplified, key);
            EXPECT_FALSE(text.empty()) << name << " " << key;
            EXPECT_EQ(conversionsOf(text), conversionsOf(json::getString(traditional, key)))
                << name << " " << key;
        }
    }
    EXPECT_GE(dictionaries, 1);
}

}  // namespace
}  // namespace niu
