/*
 * Pins the wire format of the dragon-tiger table in both directions. Requests are written from the
 * global `me()` and compared as hex; replies are built from a short notation, parsed, and checked
 * on the message and on `me()`. In that notation `4:7` is the number 7 in four bytes, two bare hex
 * digits are one byte, and quotes hold a text. Neighbouring fields mostly get different values, so
 * that a swapped or skipped field shows.
 */
#include <gmock/gmock.h>

#include "app/local_info.h"
#include "app/myinfo.h"
#include "dragontiger/net/dt_messages.h"
#include "tests/support/wire.h"

namespace niu {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using wire::kOk;
using wire::parsed;

// The player is user 7 on seat -2 of table 900. The block says: player status 4, table 901, betting.
const std::string kHead = kOk + "4:7 2:4 4:901 2:2 ";
// A reply with a status other than success, followed by its text.
const std::string kFailure = "2:-4 'no' ";
// The quotes belong to the notation, and the space at the end separates this text from whatever a
// test appends.
const std::string kProfile = R"('{"picUrl":"p"}' )";

// `me()` is global and many replies write to it, so it is reset before each test. The coins need
// more than 32 bits and the seat is negative, which exposes a field of the wrong width or sign.
struct DTMessages : testing::Test {
    void SetUp() override {
        me() = {};
        me().uid = 7;
        me().tableId = 900;
        me().dtTableId = 3;
        me().seatNo = -2;
        me().nickname = "me";
        me().coins = 5'000'000'000;
    }
};

/// For a body whose last fields the client has no use for.
template <class T>
Ref<T> parsedHeadOf(std::string_view body) {
    InputPacket in = wire::packet(T::kId, body);
    const Ref<T> message = makeRef<T>();
    message->parseData(in);
    return message;
}

auto ownPlace() {
    return std::tuple(me().tableId, me().dtTableId);
}

// The picture address appears twice: inside the raw profile text and as the field extracted from
// it. The coins again exceed 32 bits.
auto isAnn(int bankerTimes) {
    return FieldsAre(8, "ann", 6'000'000'000, 2, R"({"picUrl":"p"})", "p", bankerTimes);
}

TEST_F(DTMessages, TheTableKnowsExactlyItsCommands) {
    std::vector<int> ids;
    // Ids without a message give null and are skipped. The message's own `cmd` is collected
    // instead of `id`, so a message registered under the wrong number also breaks the list.
    for (int id = -1; id < 1000; ++id)
        if (const Ref<Message> message = createDTMessage(id)) ids.push_back(message->cmd);
    EXPECT_THAT(ids, ElementsAre(1, 3, 5, 48, 113, 257, 512, 524, 544, 545, 546, 547, 548, 549, 550, 551, 552,
                                 553, 554, 555, 556, 592, 593, 595, 769));
}

TEST_F(DTMessages, Requests) {
    me().mtkey = "key";
    me().sid = 100;
    me().sex = 2;
    me().vip = 1;
    me().picUrl = "p";
    me().roll = 4;
    me().roll1 = 5;
    me().games = 30;
    me().wins = 12;
    const std::string channel =
        fmt::format(R"({{"cid":{},"pid":{},"sid":100}})", localInfo::getCid(), localInfo::getPid());
    // Some values are derived: `gemticket` 9 is `roll` 4 plus `roll1` 5, and `loseTimes` 18 is 30
    // games less 12 wins. The keys stand in alphabetical order, and the text on the wire ends with
    // a line break.
    const std::string profile = fmt::format(
        R"({{"cid":{},"gameid":4,"gemticket":9,"loseTimes":18,"picUrl":"p","pid":{},"sex":2,"sid":100,"sum":30,"uid":7,"vip":1,"win":12}})",
        localInfo::getCid(), localInfo::getPid());
    const std::string seat = "4:7 4:900 2:-2 ";
    const std::pair<int, std::string> cases[] = {
        {1, "4:7 'me' 8:5000000000 '" + channel + "\n' 'key'"},
        {3, "4:7 2:3"},
        {5, "4:7"},
        {257, "4:7 4:-2"},
        {512, "4:7 'me' 4:900 8:5000000000 2:3 '" + profile + "\n'"},
        {548, seat},
        {549, seat},
        {551, seat},
        {552, seat},
        {554, seat + "2:1 2:10"},
        {592, "4:7 4:900"},
        {593, "4:7 4:900"},
    };
    // No field is set on these messages, so everything in their bodies comes from `me()` or from
    // defaults.
    for (const auto& [id, body] : cases) EXPECT_EQ(wire::bodyOf(*createDTMessage(id)), wire::hex(body)) << id;

    DTUserBetPacket bet;
    std::tie(bet.area, bet.amount, bet.x, bet.y) = std::tuple(3, 500'000, 12, 34);
    EXPECT_EQ(wire::bodyOf(bet), wire::hex(seat + "2:3 8:500000 4:12 4:34"));
    DTChatPacket chat;
    chat.line = "me:hi";
    EXPECT_EQ(wire::bodyOf(chat), wire::hex("4:7 4:900 4:0 01 'me:hi'"));
}

TEST_F(DTMessages, LoginNamesTheTableOnlyWhenSeatedAndMatchAlways) {
    // A body that ends after the user id must leave the known table alone.
    parsed<DTLoginPacket>(kOk + "4:7");
    EXPECT_THAT(ownPlace(), FieldsAre(900, 3));
    parsed<DTLoginPacket>("2:1 '' 4:7 4:55 2:6");
    EXPECT_THAT(ownPlace(), FieldsAre(55, 6));
    // A match reply brings its table even with a failure status, and it is taken over.
    parsed<DTMatchPacket>(kFailure + "4:7 4:66 2:8");
    EXPECT_THAT(ownPlace(), FieldsAre(66, 8));
}

TEST_F(DTMessages, OnlyTheOwnSeatReplySetsSeatAndCoins) {
    const std::string rest = " 2:1 2:11 8:123 00 'a' 4:1 2:1 8:1 'b' 'c' 00 4:1 8:1 8:1 8:1";
    const auto own = [] {
        return std::tuple(me().playerStatus, me().tableId, me().tableStatus, me().seatNo, me().coins);
    };
    // The reply is about user 8: the status block still updates `me()`, but seat 11 and the 123
    // coins belong to someone else.
    parsedHeadOf<DTLoginServerPacket>(kHead + "4:8" + rest);
    EXPECT_THAT(own(), FieldsAre(4, 901, 2, -2, 5'000'000'000));
    parsedHeadOf<DTLoginServerPacket>(kHead + "4:7" + rest);
    EXPECT_THAT(own(), FieldsAre(4, 901, 2, 11, 123));
}

TEST_F(DTMessages, Snapshot) {
    // The two fields of 99 are not checked anywhere; they must be read past for the later ones to
    // fit. Seat and balance go to `me()`, the rest to the message. `09` is the banker's count and
    // `01` the queued flag.
    const auto table = parsed<DTGetTableInfoPacket>(
        kHead + "0c 2:99 2:5 8:777  8:1 8:2 8:3  8:10 8:20 8:30  4:8 2:2 'ann' 8:6000000000 " + kProfile +
        "09  01 8:5000000 4:5000 8:99  8:100 8:200 8:300");
    EXPECT_THAT(std::tie(me().tableId, me().tableStatus, me().seatNo, me().coins), FieldsAre(901, 2, 5, 777));
    EXPECT_THAT(std::tie(table->seconds, table->queued, table->minBankerCoins, table->minBetCoins),
                FieldsAre(12, true, 5'000'000, 5'000));
    EXPECT_THAT(table->myBets, ElementsAre(1, 2, 3));
    EXPECT_THAT(table->areaTotals, ElementsAre(10, 20, 30));
    EXPECT_THAT(table->figures, ElementsAre(100, 200, 300));
    EXPECT_THAT(table->banker, isAnn(9));
}

TEST_F(DTMessages, BankerChangesAndListsHaveTheirOwnFieldOrders) {
    // After the user id this message has status, coins, name; the snapshot has status, name,
    // coins; the lists below have name, coins, status.
    EXPECT_THAT(
        parsed<DTChangeBankPacket>(kHead + "4:1 2:1 4:8 2:2 8:6000000000 'ann' " + kProfile + "0a")->banker,
        isAnn(10));
    EXPECT_EQ(me().tableStatus, 2);

    const std::string rows = "2:2  4:8 'ann' 8:6000000000 2:2 " + kProfile + " 4:9 'bob' 8:1 2:1 '{'";
    // The rows carry no banker count, so it stays 0. Bob's profile is broken JSON: the raw text is
    // kept and the picture address stays empty.
    const auto bothRows = ElementsAre(isAnn(0), FieldsAre(9, "bob", 1, 1, "{", "", 0));
    EXPECT_THAT(parsed<DTGetBankerListPacket>(kHead + rows)->players, bothRows);
    // The same rows follow one more number here.
    EXPECT_THAT(parsed<DTGetPlayerPacket>(kHead + "2:40 " + rows)->players, bothRows);
}

TEST_F(DTMessages, Bets) {
    // The player's own bet has an amount of eight bytes and the new balance between the two groups
    // of totals. In the push below, amounts take four bytes and the short after each user id is
    // left out of the result.
    const auto own = parsed<DTUserBetPacket>(
        kHead + "4:7 2:3 8:1000  8:1 8:2 8:3  8:777  8:10 8:20 8:30  8:100 8:200 8:300  4:12 4:34");
    EXPECT_THAT(std::tie(own->area, own->amount, own->myCoins, own->x, own->y),
                FieldsAre(3, 1000, 777, 12, 34));
    EXPECT_THAT(own->myBets, ElementsAre(1, 2, 3));
    EXPECT_THAT(own->areaTotals, ElementsAre(10, 20, 30));
    EXPECT_THAT(own->figures, ElementsAre(100, 200, 300));

    const auto push = parsed<DTPlayerBetPacket>(
        kHead + "8:10 8:20 8:30  2:2  4:8 2:5 01 4:100  4:9 2:5 03 4:500000  8:100 8:200 8:300");
    EXPECT_THAT(push->areaTotals, ElementsAre(10, 20, 30));
    EXPECT_THAT(push->bets, ElementsAre(FieldsAre(8, 1, 100), FieldsAre(9, 3, 500'000)));
    EXPECT_THAT(push->figures, ElementsAre(100, 200, 300));
}

TEST_F(DTMessages, Rounds) {
    EXPECT_EQ(parsed<DTTableStatusPacket>(kHead + "0f")->seconds, 15);
    // Unlike the seat reply, this one takes only the status from the block: the table stays 900
    // although the block says 901.
    EXPECT_THAT(std::tie(me().tableStatus, me().tableId), FieldsAre(2, 900));

    const auto over =
        parsedHeadOf<DTGameOverPacket>(kHead + "3d 01 01 8:-500 8:9 8:777  01 8:1 8:1 4:1 'a' 8:1 4:1 4:1");
    // The 8:9 between win and balance is skipped. The win is negative, so it must be read as
    // signed.
    EXPECT_THAT(std::tie(over->dragonCard, over->tigerCard, over->winner, over->myWin, over->myCoins),
                FieldsAre(0x3d, 1, 1, -500, 777));

    std::vector<DTSide> winners;
    // 0x80 beats 1 only as an unsigned byte; as a signed one it would be -128 and the tiger would
    // win.
    const auto history = parsed<DTGetLuShuPacket>(kHead + "2:3  80 01  05 05  01 0d");
    for (const DTScoreInfo& round : history->rounds) winners.push_back(round.winner());
    EXPECT_THAT(winners, ElementsAre(kDragon, kTie, kTiger));
}

TEST_F(DTMessages, BankRepliesAndNotices) {
    // A refusal carries the coins needed and then the balance. In the success below, the number
    // before the balance is not checked.
    const auto refused = parsed<DTReqBeBankerPacket>(kFailure + "4:7 8:5000000 8:777");
    EXPECT_THAT(std::tie(refused->coinsNeeded, refused->coins), FieldsAre(5'000'000, 777));
    const auto joined = parsedHeadOf<DTReqBeBankerPacket>(kHead + "4:8 8:1 8:888 'ann' 2:2 '{}'");
    EXPECT_THAT(std::tie(joined->uid, joined->coins), FieldsAre(8, 888));

    EXPECT_EQ(parsed<DTCancelBeBankerPacket>(kHead + "4:8")->uid, 8);
    EXPECT_EQ(parsed<DTKickoutBankerPacket>(kHead + "4:8 4:1")->uid, 8);
    // The failure status does not stop the parsing: the user id comes after the whole block.
    EXPECT_EQ(parsed<DTServerKickPacket>(kFailure + "4:7 2:4 4:901 2:2 4:8")->uid, 8);
    EXPECT_EQ(parsed<DTKickPacket>("4:8")->uid, 8);
    EXPECT_EQ(parsed<DTServerSpeakPacket>("2:2 'hi'")->content, "hi");
    EXPECT_EQ(parsed<DTPushNewMoneyPacket>(kOk + "4:8 8:888")->coins, 888);
    EXPECT_EQ(parsed<DTChatPacket>(kHead + "4:8 4:0 01 'ann:hi' 8:1")->line, "ann:hi");
    // Place 1 is listed twice, and the later count, 11, replaces the 10.
    EXPECT_THAT(parsed<DTGetOnlineNumPacket>(kOk + "4:7 2:3  2:1 4:10  2:3 4:30  2:1 4:11")->onlineCounts,
                ElementsAre(FieldsAre(1, 11), FieldsAre(3, 30)));
}

}  // namespace
}  // namespace niu
