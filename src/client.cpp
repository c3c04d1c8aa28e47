/*
 * Brings the process up in two stages. Client::setUp settles the configuration, the seed and the
 * data folder before it installs the host; Client::onLaunch then prepares the view and fills the
 * hook tables through which services, screens, host and shop call one another, and puts in the
 * first scene. The second stage relies on the first, since it draws on the seed and the settings
 * chosen there. The destructor takes the scenes and connections down while the practice server
 * still exists.
 */
#include "client.h"

#include "app/broadcasts.h"
#include "app/config.h"
#include "app/local_info.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "app/screen_setup.h"
#include "dragontiger/net/dt_messages.h"
#include "engine/core/wall_clock.h"
#include "engine/http/http.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/text/typesetter.h"
#include "lobby/loading_scene.h"
#include "lobby/lobby_scene.h"
#include "lobby/login_scene.h"
#include "lobby/private_lobby.h"
#include "minigames/fun_socket_manager.h"
#include "net/message_factory.h"
#include "net/socket_manager.h"
#include "panels/myinfoview.h"
#include "panels/speaker_view.h"
#include "practice/server.h"
#include "services/audio_manage.h"
#include "services/http_req.h"
#include "services/qq_login.h"
#include "shop/shop_model.h"
#include "ui/base_layer.h"
#include "ui/loading.h"
#include "ui/navigation.h"
#include "ui/quitting.h"
#include "ui/toast.h"

namespace niu {
namespace {

namespace fs = std::filesystem;

// An empty XDG_DATA_HOME counts as unset. The fallback is .local/share below HOME, or below the
// working directory when HOME is missing too; "niuniu" is appended in either case.
fs::path userDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (dataHome && *dataHome ? fs::path(dataHome) : fs::path(home ? home : ".") / ".local/share") /
           "niuniu";
}

/// A folder name for the host of an address, so that a stored login never goes to another server.
std::string folderForHost(std::string_view url) {
    url.remove_prefix(url.find("//") + 2);
    std::string name(url.substr(0, url.find_first_of("/?#")));
    // Drops a user name and password. Without an '@', rfind gives npos, and npos + 1 wraps to 0,
    // so nothing is erased.
    name.erase(0, name.rfind('@') + 1);
    // A name that ends in ']' is a bracketed IPv6 address without a port, whose last colon belongs
    // to the address. "[::1]:80" loses ":80", while "[::1]" stays whole and becomes "___1_" below.
    if (const size_t colon = name.rfind(':'); colon != std::string::npos && name.back() != ']')
        name.erase(colon);
    // The cast matters because isalnum is undefined for negative values, which a plain char may
    // hold for bytes above 127.
    for (char& c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' ? std::tolower(c) : '_';
    return "host-" + name;
}

// A float, so that the division 1 / kFramesASecond in onLaunch gives about 0.033 seconds; with an
// int it would give 0.
constexpr float kFramesASecond = 30;

void showBusy(const std::string& text) {
    Loading::show(text);
}

void connectServices() {
    localInfo::hooks() = {.showBusy = showBusy, .quit = quitApplication};
    qqLoginHooks() = {
        .showBusy = showBusy,
        .removeBusy = Loading::remove,
        .showToast = toast,
        .forScene = [](uint64_t number) { BaseLayer::expectForShownScene(number, Awaited::Asker::This); }};
    httpReq::getInstance()->showToast = toast;
    MessageFactory::kestovaTable = createDTMessage;
}

void connectScreens() {
    navigation().lobbyScene = lobbyScene::createScene;
    navigation().privateLobbyScene = privateLobby::createScene;
    navigation().signInScene = loginScene::scene;
    navigation().showHornHistory = [] { speakerView::show(true); };
}

/// "Pays" for an order by showing its ticket to the practice server.
void payAtPracticeTill(const std::string& ticket, host::DesktopHost::PaymentDone done) {
    // The ticket is escaped so that characters such as '&' or '+' survive in a form body. The
    // callback takes ownership of done, because the answer comes after this function has returned.
    http::send({.url = config().practiceTillUrl, .body = "ticket=" + UrlEncode(ticket)},
               [done = std::move(done)](const http::Response& response) { done(response.ok); });
}

// Each handler looks the shop up when it is called, so nothing here holds on to a shop object.
void connectShop() {
    Connection::onDelivery = [](const std::string& orderNo) { shop().needupdateInfo(orderNo); };
    host::callbacks().updateUserInfo = [] { shopModel::updateUserInfoSilently(); };
    host::callbacks().sendSMSisOK1 = [](int result) { shop().sendSMSisOK1(result); };
    host::callbacks().sendSMSisOK = [](int result, const std::string& productName, int source) {
        shop().sendSMSisOK(result, productName, source);
    };
}

void connectHost() {
    host::callbacks().loginQQRet = onQQAnswer;
    host::callbacks().transferPic = [](const std::string& fileBytes) {
        // Bytes that cannot be decoded leave the player's present picture as it is.
        ImagePtr picked = Image::decode(fileBytes);
        if (!picked) return;
        me().saveImg(std::move(picked));
        if (myinfoview* profile = myinfoview::getInstance()) profile->updatepic();
    };
}

}  // namespace

Client::Client() = default;

// practiceServer_ is a member, so it is destroyed only after this body has released the
// connections that may lead to it.
Client::~Client() {
    director().shutDown();
    SocketManager::releaseSocketManager();
    FunSocketManager::releaseSocketManager();
    DTSocketManager::releaseSocketManager();
    finishLoadingFonts();
}

std::optional<std::string> Client::setUp(const CommandLine& options, host::DesktopHost::Options hostOptions) {
    const bool practising = options.configFile.empty();
    if (!practising) {
        // The file has to be overlaid before anything below reads config(), as the key table and
        // the folder's name come from it.
        if (auto fault = config().overlayFile(options.configFile)) return fault;
    }
    payloadKeyTable = config().payloadKeyTable;
    // The one seed feeds both the practice server and srand48 in onLaunch; without an option it
    // differs from run to run.
    seed_ = options.seed.value_or(wallClock());
    useInstalledAssets();
    preloadFonts();

    const fs::path root = options.dataDirectory.empty() ? userDataDirectory() : options.dataDirectory;
    // A data directory from the command line replaces only the root; this subfolder is still
    // added. The "host-" prefix keeps a server whose host is called "practice" apart from the
    // practice data.
    const fs::path data = root / (practising ? "practice" : folderForHost(config().userApiUrl));
    if (!setWritableDirectory(data)) return fmt::format("{}: cannot be written to", data.string());
    settings().open(data / "settings.json");

    if (practising) {
        practiceServer_ = std::make_unique<practice::Server>(
            practice::Server::Options{data / "server", seed_, config(), wallClock()});
        // The fault is checked before clientConfig() is used, and the overlay must precede the
        // reads of cid, pid and practiceTillUrl below.
        if (practiceServer_->fault()) return practiceServer_->fault();
        if (auto fault = config().overlay(practiceServer_->clientConfig())) return fault;
    }

    hostOptions.dataDirectory = data;
    hostOptions.cid = config().cid;
    hostOptions.pid = config().pid;
    if (!config().practiceTillUrl.empty()) hostOptions.confirmPayment = payAtPracticeTill;
    host::install(std::make_unique<host::DesktopHost>(std::move(hostOptions)));
    return std::nullopt;
}

bool Client::onLaunch() {
    // A view that was set beforehand is kept. One must exist before setUpScreen, which works from
    // the visible size.
    if (!director().view()) director().setView({"My Game"});
    srand48(static_cast<long>(seed_));
    director().setFrameInterval(1 / kFramesASecond);
    globals().onUpgrade();
    setUpScreen();
    audioManage::setEffectsVolume(audioManage::getEffectVolume());
    audioManage::setBackMusicVolume(audioManage::getMusicVolume());

    // The hooks are filled before the first scene goes in, so that no scene finds them empty.
    connectServices();
    connectScreens();
    connectHost();
    connectShop();
    director().replaceScene(loginLoadingScence::scene());
    return true;
}

// A game that is quitting has no use for its connections, and must go on to the end of its wait.
void Client::onBackground() {
    if (isWaitingToQuit()) return;
    director().stopAnimation();
    post(kPause);
}

void Client::onForeground() {
    // The same test as in onBackground, so that the two stay paired: neither touches the animation
    // or posts its event during the wait to quit.
    if (isWaitingToQuit()) return;
    director().startAnimation();
    post(kResume);
}

void Client::onCloseRequested() {
    quitOnceStored();
}

}  // namespace niu
