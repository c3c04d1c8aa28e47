#include "app/config.h"
#include "app/myinfo.h"
#include "tables/flip_slot/room_slot_scene.h"
#include "tests/support/stage.h"

namespace niu {
namespace {

constexpr char kHand[] = R"({"result":1, "cardType":7, "money":5e5, "status":1, "rewardMoney":15000,
    "cardInfo":{"c1":13, "c2":29, "c3":45, "c4":3, "c5":317}})";
constexpr char kChanged[] = R"({"result":1, "cardType":8, "money":4e5, "status":1, "newCard":5})";
constexpr char kPaid[] = R"({"result":1, "rewardMoney":12345, "betSum":10000, "status":4, "money":6e5})";
constexpr float kSpinSeconds = 11;

/// The machine, whose server is played by the test: requests go nowhere.
class FlipSlotScreen : public test::Stage {
protected:
    FlipSlotScreen() {
        config().userApiUrl = "";
        me().coins = 123'456'789;
        director().replaceScene(roomSlotScene::createScene(json::object()));
        frames(2);
    }

    static void answer(const std::string& method, std::string_view data) {
        post(kHttpReply, {.ok = true, .tag = method, .data = json::parseObject(data).value()});
    }
    static bool shows(const std::string& what) { return !drawn(what).empty(); }
    static void deal() {
        tapOn("laohu11_n.png");
        answer("Slots.bet", kHand);
        wait(kSpinSeconds);
    }
    static void change() {
        tapOn("laohu10_n.png");
        answer("Slots.changeCard", kChanged);
    }
};

TEST_F(FlipSlotScreen, KeepsTheStakeInBoundsAndStillOnceItIsBet) {
    const Vec2 plus = drawn("laohu13_n.png").at(0).rect.centre();
    input().touchDown(plus);
    wait(0.75f);
    input().touchUp(plus);
    EXPECT_TRUE(shows("50000"));

    tapOn("laohu11_n.png");
    for (const char* key : {"laohu12_n.png", "laohu13_n.png", "laohu14_n.png", "laohu14_n.png"}) tapOn(key);
    EXPECT_TRUE(shows("50000"));

    answer("Slots.bet", R"({"result":-1})");
    tapOn("laohu12_n.png");
    tap(plus);
    wait(0.5f);
    EXPECT_TRUE(shows("99990000"));
    EXPECT_TRUE(shows("您的下注金额超过了最高限制"));
}

TEST_F(FlipSlotScreen, ShowsABackForWhatIsNoCardAndIgnoresAChangeThatNobodyAskedFor) {
    deal();
    EXPECT_EQ(drawn("paidi.png").size(), 4u);
    EXPECT_EQ(drawn("beimian.png").size(), 1u);
    answer("Slots.changeCard", kChanged);
    EXPECT_EQ(me().coins, 500'000);
    EXPECT_EQ(drawn("laohu10_n.png").size(), 5u);
}

TEST_F(FlipSlotScreen, StaysSettledWhenAReelStopsLate) {
    deal();
    change();
    answer("Slots.settlement", kPaid);
    wait(0.3f);
    EXPECT_TRUE(shows("+6170"));
    wait(1);
    EXPECT_TRUE(shows("+12345"));
    EXPECT_TRUE(shows("400000"));
    wait(kSpinSeconds);
    EXPECT_TRUE(shows("600000"));
    EXPECT_TRUE(shows("laohu11_n.png"));
    EXPECT_FALSE(shows("laohu10_n.png"));
}

TEST_F(FlipSlotScreen, CountsAnyLossDown) {
    answer("Slots.settlement", R"({"result":1, "rewardMoney":-1e30, "status":4})");
    wait(1);
    EXPECT_TRUE(shows("-9223372036854775808"));
}

}  // namespace
}  // namespace niu
