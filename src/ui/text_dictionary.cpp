/*
 * Loads one language's texts from a plist: language 0 takes zh_cn, any other zh_tw.
 */
#include "ui/text_dictionary.h"

#include "app/local_info.h"
#include "engine/storage/plist.h"

namespace niu {

void TextDictionary::load(const std::string& plistName) {
    languageTexts = json::getObject(loadPlist(plistName), localInfo::getLanguage() != 0 ? "zh_tw" : "zh_cn");
}

}  // namespace niu
