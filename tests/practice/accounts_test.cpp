/*
 * Drives accounts, login rewards, feedback and horns on a running server, through the HTTP API and
 * the lobby socket. The fixture reduces a reply to its result number and joins the steps of a
 * phone binding: ask for a code, read it from the last text message, send it back with a password.
 * Tests move the clock with server->step, so the order of steps and calls decides what the server
 * answers.
 */
#include "tests/practice/fixture.h"

namespace practice::testing {
namespace {

constexpr char kPhone[] = "13800138000";

class PracticeAccounts : public PracticeTest {
protected:
    using Members = std::initializer_list<std::pair<const char*, Json::Value>>;

    // The default of -999 stands for a reply without a result, so a call that was refused outright
    // cannot pass for one of the expected numbers.
    int resultOf(const Guest& guest, const std::string& method, Members param = {}) const {
        return call(guest, method, json::object(param))["data"].get("result", -999).asInt();
    }
    // Checks a password by really signing in with it, which counts as using it. The recovery test
    // depends on that side effect.
    bool opens(const std::string& password) const {
        return resultOf({}, "Login.account", {{"phoneno", kPhone}, {"password", password}}) == 1;
    }
    std::string lastSms() { return server->control({"sms", kPhone}).text; }
    std::string requestCode(const Guest& guest) {
        EXPECT_EQ(resultOf(guest, "Register.getIdcode", {{"phoneno", kPhone}}), 1);
        return lastSms();
    }
    // Sets the password "old" along with the phone, which the recovery test later signs in with.
    int bind(const Guest& guest, const std::string& code, const char* phone = kPhone) const {
        return resultOf(guest, "Clientbase.guestBingding",
                        {{"type", 2}, {"phoneno", phone}, {"idcode", code}, {"password", "old"}});
    }
};

TEST_F(PracticeAccounts, RegistrationChecksNamesAndLimitsADevice) {
    const std::pair<const char*, int> cases[] = {{"", -1},      {"ab", -2},     {"a b c", -2}, {kPhone, -2},
                                                 {"name_1", 1}, {"name_1", -5}, {"name_2", 1}, {"name_3", 1},
                                                 {"name_4", 1}, {"name_5", 1},  {"name_6", -4}};
    // The order matters, as all cases meet one server. The second "name_1" is a duplicate and uses
    // up nothing: name_1 to name_5 make five registrations, and the sixth name gets -4.
    for (const auto& [name, result] : cases)
        EXPECT_EQ(resultOf({}, "Register.userName", {{"username", name}, {"password", "p"}}), result) << name;
    signInGuest();  // Has neither a name nor a password, and empty ones must not open it.
    EXPECT_EQ(call({}, "Login.account")["flag"], 108);
}

TEST_F(PracticeAccounts, ACodeServesOnePlayerAndPhoneForAFewTriesAndMinutes) {
    const Guest guest = signInGuest();
    std::string code = requestCode(guest);
    // The code belongs to the player who asked for it, so another player gets -5 even with the
    // right phone.
    EXPECT_EQ(bind(signInGuest("another"), code), -5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(bind(guest, code, "13800138001"), -5);
    // Code and phone are right this time, but the five tries with the wrong phone have used the
    // code up.
    EXPECT_EQ(bind(guest, code), -5);

    code = requestCode(guest);
    // One second more than ten minutes, after which an unused code is void.
    server->step(601);
    EXPECT_EQ(bind(guest, code), -5);

    EXPECT_EQ(bind(guest, requestCode(guest)), 1);
    // The old code would earn -5, so -1 shows that an account already bound is refused before its
    // code is looked at.
    EXPECT_EQ(bind(guest, code), -1);
    EXPECT_EQ(coins(guest), kStartingCoins + kBindingReward);
    // Once bound, the account no longer belongs to the device, and the same device name starts a
    // new guest.
    EXPECT_NE(signInGuest().uid, guest.uid);
}

TEST_F(PracticeAccounts, RecoveryLocksNobodyOutAndLeavesOnePassword) {
    const Guest guest = signInGuest();
    ASSERT_EQ(bind(guest, requestCode(guest)), 1);
    EXPECT_EQ(resultOf(guest, "Register.resetPassword", {{"oldpassword", "no"}, {"newpassword", "new"}}), -1);
    const auto recover = [&] { return resultOf({}, "Register.getPassword", {{"phoneno", kPhone}}); };

    ASSERT_EQ(recover(), 1);
    // Recovery sends a second password and leaves the first one working. Whichever is used first
    // stays and voids the other: here "old" wins, and after the next recovery the sent one does.
    EXPECT_TRUE(opens("old"));
    EXPECT_FALSE(opens(lastSms()));
    ASSERT_EQ(recover(), 1);
    EXPECT_TRUE(opens(lastSms()));
    EXPECT_FALSE(opens("old"));
    EXPECT_EQ(recover(), 1);
    // Three recoveries have gone through by now, and the fourth is refused.
    EXPECT_EQ(recover(), -2);
}

TEST_F(PracticeAccounts, TheLoginRewardGrowsDayByDayAndStartsOverAfterAGap) {
    for (const auto& [daysLater, reward] : {std::pair{0, 2000}, {1, 3000}, {1, 5000}, {2, 2000}}) {
        // The step comes before the sign-in because the sign-in reply already names the day's
        // reward. Days 0, 1 and 2 give 2000, 3000 and 5000; skipping a day brings back 2000.
        server->step(daysLater * Clock::kSecondsPerDay);
        const Guest guest = signInGuest();
        const int64_t before = coins(guest);
        EXPECT_EQ(guest.reply["loginRewardFlag"], 1);
        EXPECT_EQ(guest.reply["todayReward"], reward);
        EXPECT_EQ(resultOf(guest, "Clientbase.loginReward"), 1);
        EXPECT_EQ(resultOf(guest, "Clientbase.loginReward"), -1);
        EXPECT_EQ(coins(guest), before + reward);
    }
}

TEST_F(PracticeAccounts, FeedbackIsAnsweredAcrossARestart) {
    ASSERT_EQ(resultOf(signInGuest(), "Feedback.set", {{"content", "hello"}}), 1);
    restart();
    server->step(10);
    const Guest guest = signInGuest();
    EXPECT_EQ(guest.reply["feedback"], 1);
    EXPECT_EQ(call(signInGuest("another"), "Feedback.getHistory")["data"]["msg"].size(), 0u);
    EXPECT_NE(call(guest, "Feedback.getHistory")["data"]["msg"][0]["reply"], "");
    // Fetching the history marks the answer as seen, so the next sign-in no longer announces it.
    EXPECT_EQ(signInGuest().reply["feedback"], 0);
}

TEST_F(PracticeAccounts, HornsQueueCostOneEachAndCarryTheSendersName) {
    const Guest guest = signInGuest();
    set(guest, "horns", 2);
    RawSocket socket(guest.lobbyPort());
    ASSERT_EQ(ask(socket, guest.login()).result, 0);
    const OutputPacket horn = guest.request(114) << int16_t{1} << "admin:hello";
    // The number after the result head is the place in the queue: 0 goes out at once, 1 has to
    // wait. The third request fails because both horns are spent.
    EXPECT_EQ(ask(socket, horn).body.ReadShort(), 0);
    EXPECT_EQ(ask(socket, horn).body.ReadShort(), 1);
    EXPECT_LT(ask(socket, horn).result, 0);

    // The first line went out at once; the second waits until that has left the screen.
    server->step(5);
    // Waiting for the replies to 114 has already discarded the first line's frame, so a 113 seen
    // from here on is the second line. It is still held back after 5 s and comes by 7 s.
    EXPECT_FALSE(socket.receive(113, 20));
    server->step(2);
    auto line = socket.receive(113);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->ReadShort(), 2);
    // The server puts the real nickname in front, so a text that begins with "admin:" cannot pass
    // for another sender.
    EXPECT_EQ(line->ReadString(), guest.reply["mnick"].asString() + ":admin:hello");
}

}  // namespace
}  // namespace practice::testing
