/*
 * Tests the desktop host through the calls the app makes, with a temporary folder as both its data
 * folder and the whole program search path. Outside programs are stood in for by small shell
 * scripts that a test writes there. Installing a new host over the same folder plays a restart,
 * and answers arrive through the shared callbacks once the pending errands have run.
 */
#include "host/desktop_host.h"

#include "app/local_info.h"
#include "engine/storage/files.h"
#include "tests/support/errands.h"
#include "tests/support/temp_directory.h"

namespace niu {
namespace {

using testing::ElementsAre;

class Desktop : public testing::Test {
protected:
    Desktop() {
        // Only programs that a test adds can be found. The scripts inherit this path, so they have
        // to make do with what the shell has built in.
        setenv("PATH", folder.path().c_str(), 1);
        launch();
    }

    void launch() {
        host::install(std::make_unique<host::DesktopHost>(host::DesktopHost::Options{folder.path()}));
    }

    void addProgram(const std::string& name, const std::string& script) {
        // The change of folder lets scripts use relative names and $PWD.
        engine::writeFile(folder / name, "#!/bin/sh\ncd " + folder.path().string() + "\n" + script);
        std::filesystem::permissions(folder / name, std::filesystem::perms::owner_all);
    }

    test::TempDirectory folder;
};

TEST_F(Desktop, TheDeviceIdIsRandomAndKept) {
    const std::string id = localInfo::getDeviceNO();
    launch();
    EXPECT_EQ(localInfo::getDeviceNO(), id);
    // An empty file counts as no id, so a new one of 32 characters is made.
    engine::writeFile(folder / "device-id", "");
    launch();
    EXPECT_THAT(localInfo::getDeviceNO(), testing::AllOf(testing::SizeIs(32), testing::Ne(id)));
}

TEST_F(Desktop, TheLanguageFollowsTheLocale) {
    for (const auto& [locale, traditional] : {std::pair{"zh_TW.UTF-8", 1}, {"zh_CN.UTF-8", 0}, {"C", 0}}) {
        setenv("LC_ALL", locale, 1);
        // The host is made anew after the variable is set, so that it meets the new locale.
        launch();
        EXPECT_EQ(localInfo::getLanguage(), traditional) << locale;
    }
}

TEST_F(Desktop, PaymentsAndQQFailInALaterFrame) {
    std::vector<std::string> heard;
    host::callbacks().sendSMSisOK = [&](int result, const std::string& product, int source) {
        heard.push_back(fmt::format("sms {} {} {}", result, product, source));
    };
    host::callbacks().sendSMSisOK1 = [&](int result) { heard.push_back(fmt::format("pay {}", result)); };
    host::callbacks().loginQQRet = [&](const std::string& answer) { heard.push_back("qq" + answer); };
    localInfo::sendSMS("1069", "text", "coins", 3);
    localInfo::orderGoodsInfo("order", "serial", "coins", 16, 6);
    localInfo::loginQQ("stored");
    // Nothing may be heard during the calls themselves; the failures come only when the errands
    // run.
    EXPECT_THAT(heard, ElementsAre());
    test::finishErrands();
    EXPECT_THAT(heard, ElementsAre("sms 0 coins 3", "pay 0", "qq"));
}

TEST_F(Desktop, TheBrowserGetsTheAddressAsOneWord) {
    // A shell would split this at the space and act on &, $( ) and the semicolon. The script
    // stores its first argument only, so the file matches only if the address came whole.
    const std::string url = "http://a/?b=1&c=$(id) 'd';e";
    addProgram("xdg-open", "printf %s \"$1\" > opened");
    localInfo::openURLInGame(url);
    // The browser writes what it was given as it runs, in a process of its own.
    test::eventually([&] { return engine::readFile(folder / "opened") == url; }, std::chrono::seconds(10));
    EXPECT_EQ(engine::readFile(folder / "opened"), url)
        << "the browser did not write the address within 10 s";
}

TEST_F(Desktop, OneChooserAtATimeHandsOverThePickedFile) {
    std::vector<std::string> picked;
    host::callbacks().transferPic = [&](const std::string& bytes) { picked.push_back(bytes); };
    const auto tapTwice = [] {
        // The second request comes while the first is still pending and must not open another
        // chooser.
        localInfo::getLocalPic();
        localInfo::getLocalPic();
        test::finishErrands();
    };
    engine::writeFile(folder / "my face.png", "bytes");
    tapTwice();  // There is no chooser yet.
    // In turn: the user cancels, the path is no ordinary file and would never end, and a real file
    // with a space in its name. Only the last delivers, and once despite two taps.
    for (const char* script : {"exit 1", "echo /dev/zero", "echo \"$PWD/my face.png\""}) {
        addProgram("zenity", script);
        tapTwice();
    }
    EXPECT_THAT(picked, ElementsAre("bytes"));
}

}  // namespace
}  // namespace niu
