#pragma once

#include <functional>
#include <string>

/// Calls into the host application. A method that the host lacks gives 0, false or an empty text.
namespace niu::localInfo {

/// What the bridge needs of the layers above it; set at launch.
struct Hooks {
    std::function<void(const std::string& text)> showBusy = [](auto&) {};
    std::function<void()> quit = [] {};
};
Hooks& hooks();

/// Non-zero for traditional Chinese.
int getLanguage();
int getPid();
int getCid();
std::string getDeviceName();
std::string getOSVersion();
std::string getDeviceNO();
std::string getGameVersion();
std::string getIMSI();
std::string getUUID();
int getMobileOperator();
int getAdapterType();
int getAndroidVersionCode();

// Addresses come from servers: anything but http and https is ignored.
void openURLInGame(const std::string& url);
void openURLInBrowser(const std::string& url);
void downloadUpdate(const std::string& url, bool isOwnUpdate);

// These answer later, through the host's callbacks.
void getLocalPic();
void loginQQ(const std::string& storedAnswer);
void sendSMS(const std::string& port, const std::string& text, const std::string& productName, int source);
void orderGoodsInfo(const std::string& orderNo, const std::string& serialNo, const std::string& productName,
                    int payMode, float price);

bool isInstallApp(const std::string& package);
/// Starts another application and ends this one.
void launchApp(const std::string& package);

/// The local time, as "2024-03-09 09:05:00" and as "9:05".
std::string getCurTime();
std::string getNowTime();

/// The text without any "+" or "&".
std::string removePlus(std::string text);

}  // namespace niu::localInfo
