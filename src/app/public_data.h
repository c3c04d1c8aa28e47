#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/prelude.h"

namespace niu {

/// One room of the five-seat game.
struct roomConfig {
    int roomid = 0;
    std::string roomname;
    int64_t minmoney = 0;
    int64_t maxmoney = 0;     ///< 0: no maximum.
    int ante = 0;             ///< The base stake.
    std::string fastpayname;  ///< The room's quick-buy product.
    int magiccoin = 0;        ///< The price of a magic emoticon.
};

/// One loudspeaker line.
struct labaStr {
    int16_t type = 0;
    std::string text;
};

/// The state that many scenes share: layout scales, the operator's switches, one-shot flags, and the
/// accessors of the stored settings.
class publicData {
public:
    publicData();
    static publicData* getInstance();

    Size designSize;
    Size referenceSize;
    float layoutScale = 1;
    float cardScale = 1;
    float tileScale = 1;
    float hundredScale = 1;

    std::vector<roomConfig> roomList;
    int bankruptcyLine = 0;
    bool firstLobbyEntry = true;
    std::string appVersion;
    std::string issuedAccount;
    std::string issuedPassword;
    std::string updateUrl;
    std::string evaluateUrl;
    std::vector<labaStr> speakerHistory;
    int cardOpen = 0;
    int yuleOpenCopy = 0;
    std::string privateRoomPassword;
    int vershop = 0;
    bool autoMatch = false;
    bool moreGamesDot = false;
    bool feedbackDot = false;
    int bingReward = 0;
    int pmode = 16;
    int hundredCoinMultiple = 0;
    bool firstPayOpen = false;
    bool bankruptPayOpen = false;
    bool otherGameOpen = false;
    bool otherPayOpen = false;
    bool hundredTipPending = true;
    int firstPayRoll = 0;
    int fastPayRoll = 0;
    int dragonTigerMode = 0;

    /// The first room with that id, or null. The next sign-in replaces the records.
    const roomConfig* getRoomConfigByRoomid(int roomid) const;
    void clearRoominfo() { roomList.clear(); }

    /// Appends to the history, which keeps the last ten lines.
    void saveSpeakerStr(std::string text, short type);

    /// After an upgrade of the application, makes the shop fetch its products again.
    void onUpgrade();

    void saveLoginType(int type);
    int getLastLoginType() const;
    void saveLoginAccount(std::string name);
    std::string getLastLoginAccount();
    void saveLoginPwd(std::string password);
    std::string getLastLoginPwd();
    void saveAndroidQQInfo(const std::string& answer);
    std::string getAndroidQQInfo() const;
    void saveDeviceToken(const std::string& token);
    std::string getDeviceToken() const;
    void saveNoNewFlag();
    bool showNewFlag() const;
    void setNotFirstActivity();
    bool isFirstActivity() const;
    void saveHasEvaluate(int evaluated);
    int getHasEvaluate() const;
    void saveHasbind(int bound);
    int getHasbind() const;
    void saveVersionCode(int code);
    int getVersionCode() const;

    /// The reversible scrambling of stored logins, which gives two capital letters a byte.
    static std::string Encrypt(const std::string& text, unsigned short key);
    static std::string Decrypt(const std::string& letters, unsigned short key);

private:
    std::string lastAccount;
    std::string lastPassword;
};

inline publicData& globals() {
    return *publicData::getInstance();
}

/// Keeps a login for the next automatic sign-in.
void storeLogin(int kind, const std::string& account, const std::string& password);
/// The account name of the stored login, or empty when it has none: a guest's and a QQ login sign in by the
/// device, whatever name an earlier login left stored.
std::string storedAccount();

}  // namespace niu
