/*
 * Runs settings, assets and property lists against real files in a temporary folder, which the
 * fixture makes anew for each test. Most checks read the files back or look them up by name, so
 * they see what is on disk and not what an object remembers. The asset directory is shared state
 * and has to be set before the first look-up.
 */
#include "engine/core/json.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/plist.h"
#include "engine/storage/settings.h"
#include "tests/support/temp_directory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class Storage : public testing::Test {
protected:
    test::TempDirectory folder;
};

TEST_F(Storage, SettingsAreOnDiskAtOnceForTheirOwnerOnly) {
    Settings written, read;
    written.open(folder / "settings");
    written.set("name", "牛");
    written.set("volume", 0.6f);
    read.open(folder / "settings");
    EXPECT_EQ(read.getString("name"), "牛");
    EXPECT_EQ(read.getFloat("volume"), 0.6f);
    // "name" holds a string, so asking for a number gives the default.
    EXPECT_EQ(read.getInt("name", -1), -1);
    EXPECT_EQ(fs::status(folder / "settings").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Saving leaves no helper file beside the settings.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST_F(Storage, EveryDamagedSettingsFileIsKept) {
    // The first text breaks off; the second is valid JSON but no object. The second copy gets a
    // number, so it does not overwrite the first.
    for (const char* damaged : {"{\"sid\":", "[]"}) {
        writeFile(folder / "settings", damaged);
        Settings store;
        store.open(folder / "settings");
        store.set("sid", 100);
    }
    EXPECT_EQ(readFile(folder / "settings.damaged"), "{\"sid\":");
    EXPECT_EQ(readFile(folder / "settings.damaged2"), "[]");
    EXPECT_EQ(readFile(folder / "settings"), "{\"sid\":100}\n");
}

TEST_F(Storage, AssetNamesStayInsideTheFolder) {
    fs::create_directory(folder / "assets");
    setAssetDirectory(folder / "assets");
    writeFile(folder / "assets/a.txt", "inside");
    writeFile(folder / "secret", "outside");
    EXPECT_EQ(readAsset("a.txt"), "inside");
    // The s suffix keeps the zero byte; without it this name would be a.txt, which exists.
    const std::set<std::string> bad = {"", "..", "../secret", folder / "secret", "a.txt\0.png"s, "b.txt"};
    for (const auto& name : bad) EXPECT_FALSE(findAsset(name)) << name;
    EXPECT_EQ(missingAssets(), bad);
}

TEST_F(Storage, PropertyListsBecomeJson) {
    setAssetDirectory(folder.path());
    writeFile(folder / "good.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>text</key><string>牛 &amp; 马</string><key>empty</key><string/>
        <key>list</key><array><integer>-3</integer><real>0.5</real><true/><dict/></array></dict></plist>)");
    writeFile(folder / "bad.plist", "<plist><dict><key>");
    // Keys come out sorted, not in the order of the plist.
    EXPECT_EQ(json::write(loadPlist("good.plist")), R"({"empty":"","list":[-3,0.5,true,{}],"text":"牛 & 马"})"
                                                    "\n");
    EXPECT_TRUE(loadPlist("bad.plist").isNull());
    EXPECT_TRUE(loadPlist("absent.plist").isNull());
}

}  // namespace
}  // namespace engine
