/*
 * Checks how a settings file is laid over a `Config`: `overlayFile` returns nothing on success and
 * otherwise a text that names the fault. Each test writes its files into its own temporary
 * directory.
 */
#include "app/config.h"

#include "engine/storage/files.h"
#include "tests/support/temp_directory.h"

namespace niu {
namespace {

using testing::HasSubstr;

TEST(Config, AFileChangesOnlyWhatItNames) {
    const test::TempDirectory folder;
    engine::writeFile(folder / "config", R"({"userApiUrl":"https://a/api.php","loginScrambler":[1,2,3]})");
    Config settings = Config::defaults();
    EXPECT_EQ(settings.overlayFile(folder / "config"), std::nullopt);
    EXPECT_EQ(settings.userApiUrl, "https://a/api.php");
    // The three numbers of the list fill one struct, and the addend is the last of them.
    EXPECT_EQ(settings.loginScrambler.addend, 3);
    EXPECT_EQ(settings.pid, 20);
    EXPECT_EQ(settings.payloadKeyTable.back(), 0xAE);
}

TEST(Config, AFaultIsNamedWithoutShowingTheValue) {
    const test::TempDirectory folder;
    // Nothing has been written to the folder yet, so this is the fault of an absent file.
    EXPECT_THAT(Config().overlayFile(folder / "config").value_or(""), HasSubstr("config: cannot be read"));
    // Setting names are case-sensitive, hence the unknown `userApiURL`. 65536 is one more than 16
    // bits hold, and 1.5 is a number but not a whole one.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "not a JSON object"},
        {R"({"userApiURL":"http://secret"})", "unknown setting \"userApiURL\""},
        {R"({"userApiUrl":"file:///secret"})", "\"userApiUrl\" must be"},
        {R"({"apiSignString":["secret"]})", "\"apiSignString\" must be"},
        {R"({"payloadKeyTable":"secret"})", "\"payloadKeyTable\" must be"},
        {R"({"payloadKeyTable":"abcd"})", "\"payloadKeyTable\" must be"},
        {R"({"loginScrambler":[1,2,65536]})", "\"loginScrambler\" must be"},
        {R"({"cid":1.5})", "\"cid\" must be"},
    };
    for (const auto& [text, named] : cases) {
        engine::writeFile(folder / "config", text);
        // An accepted file would give an empty text here, which fails the next check.
        const std::string fault = Config().overlayFile(folder / "config").value_or("");
        EXPECT_THAT(fault, HasSubstr(named));
        EXPECT_THAT(fault, testing::Not(HasSubstr("secret")));
    }
}

}  // namespace
}  // namespace niu
