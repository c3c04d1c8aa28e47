/*
 * Checks the wire layout of messages and what parsing them does to the player's own record.
 * Requests are filled from me() and compared with bytes written in a short notation; replies in
 * the same notation are parsed, and then the message, me() or both are looked at. In it 4:7 is the
 * number 7 in four bytes, bare digits are hex bytes and quotes enclose a string field. me() and
 * globals() outlive a test, so SetUp resets the record each time, and the test that alters the
 * globals puts them back.
 */
#include <gmock/gmock.h>

#include "app/local_info.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "net/message_factory.h"
#include "net/messages/hundred_messages.h"
#include "net/messages/lobby_messages.h"
#include "net/messages/private_room_messages.h"
#include "net/messages/table_messages.h"
#include "tests/support/wire.h"

namespace niu {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using wire::expectRequest;
using wire::kOk;
using wire::parsed;

// The player is user 7 at table 900. These blocks carry player status 4 and table status 2.
const std::string kMine = kOk + "4:7 2:4 4:900 2:2 ";
// Differs from the block above only in the user, 8 for 7, which shows whether a message looks at
// whose status it carries.
const std::string kTheirs = kOk + "4:8 2:4 4:900 2:2 ";
// The uid in here, 808, is read into shownId, apart from the uid 7 or 8 that the packet itself
// carries.
const std::string kProfile =
    R"('{"picUrl":"p","sex":2,"vip":1,"sum":30,"win":12,"gemticket":5,"tips":3,"uid":808}')";
// Five hands of five cards and two more bytes; all but the first add an eight-byte result and a
// last byte that is not kept. 5000000000 does not fit in 32 bits, so a narrowed result would show.
const std::string kHands =
    "0102030405 0a 03  1112131415 01 01 8:-100 00  2122232425 08 02 8:200 01 "
    "3132333435 00 01 8:0 00  0b0c0d1b1c 69 05 8:5000000000 01 ";

struct Messages : testing::Test {
    void SetUp() override {
        me() = {};
        me().uid = 7;
        me().tableId = 900;
        me().roomId = 2;
    }
};

// Copies the values, so a later reset of me() does not change a state already taken. Fresh from
// SetUp it is (0, 900, 0).
auto ownState() {
    return std::tuple(me().playerStatus, me().tableId, me().tableStatus);
}

void expectProfile(const userdata& player) {
    EXPECT_THAT(std::tie(player.picUrl, player.sex, player.vip, player.games, player.wins, player.coupons,
                         player.tips, player.shownId),
                FieldsAre("p", 2, 1, 30, 12, 5, 3, 808));
}

TEST_F(Messages, TheFactoryKnowsExactlyItsTables) {
    const auto knownIds = [] {
        std::vector<int> ids;
        for (int id = -1; id < 1000; ++id) {
            // Collects cmd rather than id, so a message filed under a wrong number would spoil the
            // list too.
            if (const auto message = MessageFactory::getInstance()->createMessage(id))
                ids.push_back(message->cmd);
        }
        return ids;
    };
    EXPECT_EQ(knownIds(),
              (std::vector{1,   3,   4,   5,   6,   17,  18,  19,  20,  48,  113, 114, 144, 145,
                           257, 512, 513, 514, 515, 516, 517, 518, 519, 520, 521, 522, 528, 529,
                           530, 531, 532, 533, 534, 535, 536, 537, 538, 539, 592, 593, 595, 769}));

    // Swaps in a table that makes just kickoutMsg; 144 is still made in this mode. This pointer
    // and dragonTigerMode are both global and must be put back, or later tests would run against
    // this table.
    const auto table = std::exchange(MessageFactory::kestovaTable, createFromTable<kickoutMsg>);
    globals().dragonTigerMode = 1;
    EXPECT_THAT(knownIds(), ElementsAre(48, 144));
    sendMessage<matchMsg>([](auto&) { ADD_FAILURE(); });
    globals().dragonTigerMode = 0;
    MessageFactory::kestovaTable = table;
}

TEST_F(Messages, Requests) {
    me().nickname = "牛";
    me().coins = 5000000000;
    me().mtkey = "key";
    me().sid = 100;
    me().seatNo = 3;
    // Cuts off the quotes that belong to the wire notation; with them the text would not be JSON.
    me().profileJson = kProfile.substr(1, kProfile.size() - 2);
    parseProfile(me());
    const std::string coins = " 000000012a05f200 ";
    const std::string channel =
        fmt::format("'{{\"cid\":{},\"pid\":{},\"sid\":100}}\n'", localInfo::getCid(), localInfo::getPid());
    // The profile sent is rebuilt, not echoed: uid is 7 from me() and not the 808 that was read,
    // cid, pid and sid are added, the keys are in alphabetical order and a line feed ends the
    // text.
    const std::string profile = fmt::format(
        R"('{{"cid":{},"gemticket":5,"picUrl":"p","pid":{},"sex":2,"sid":100,"sum":30,"tips":3,"uid":7,"vip":1,"win":12}})"
        "\n'",
        localInfo::getCid(), localInfo::getPid());

    expectRequest<loginlobbyMsg>("4:7 '牛'" + coins + channel + "'key'");
    expectRequest<matchMsg>("4:7 0002" + coins);
    expectRequest<fastMatchMsg>("4:7" + coins);
    expectRequest<getOnLineNumMsg>("4:7");
    expectRequest<exchangeTableMsg>("4:7 4:900 0002" + coins);
    expectRequest<sendSpeakerMsg>("4:7 0002 00000004 61626300", [](auto& m) { m.content = "abc"; });
    expectRequest<heartBeatMsg>("4:7 4:900");

    // Without a password the flag is 0 and the field still goes out, as a string of length 1 that
    // holds just the closing zero.
    expectRequest<createPrivateRoomMsg>("4:7 0004 0005 'r' 0000 0000000100" + coins,
                                        [](auto& m) { m.roomName = "r"; });
    expectRequest<createPrivateRoomMsg>("4:7 0004 0005 '' 0001 'pw'" + coins,
                                        [](auto& m) { m.password = "pw"; });
    expectRequest<getRoomListMsg>("4:7 0004");
    expectRequest<enterPrivateRoomMsg>("4:7 '牛' 4:900" + coins + "0004 'pw'" + profile,
                                       [](auto& m) { m.password = "pw"; });
    expectRequest<searchPrivateRoomMsg>("4:7 0004 4:55", [](auto& m) { m.roomNumber = 55; });

    expectRequest<loginGameMsg>("4:7 '牛' 4:900" + coins + "0002" + profile);
    expectRequest<readyMsg>("4:7 4:900");
    expectRequest<callBankerMsg>("4:7 4:900 02", [](auto& m) { m.call = callBankerMsg::kDecline; });
    expectRequest<setMulMsg>("4:7 4:900 0003", [](auto& m) { m.multiple = 3; });
    expectRequest<openCardMsg>("4:7 4:900 01 0102070b3d", [](auto& m) {
        m.hasBull = 1;
        m.cards = {1, 2, 7, 0x0b, 0x3d};
    });
    expectRequest<chatMsg>("4:7 4:900 4:0 01 'hi'", [](auto& m) { m.content = "hi"; });
    expectRequest<getTipsMsg>("4:7 4:900");
    expectRequest<leaveMsg>("4:7 4:900");
    expectRequest<getTableInfoMsg>("4:7 4:900");

    expectRequest<hReqBeBanker>("4:7 4:900 0003");
    expectRequest<hCancleBeBanker>("4:7 4:900 0003");
    expectRequest<hGetBankerList>("4:7 4:900 0003");
    expectRequest<hGetLuShu>("4:7 4:900 0003");
    expectRequest<hGetPlayer>("4:7 4:900 0003 0002 000a", [](auto& m) { m.page = 2; });
    expectRequest<hUserBet>("4:7 4:900 0003 0004 8:100000 4:412 4:233", [](auto& m) {
        m.area = 4;
        m.amount = 100000;
        m.x = 412;
        m.y = 233;
    });
}

TEST_F(Messages, AFailureLeavesTheOwnRecordAlone) {
    me().cards = {1, 2, 3, 4, 5};
    for (const int id : {1, 3, 4, 17, 19, 512, 513, 514, 515, 516, 517, 518, 519, 521, 522, 592, 593}) {
        // The tail is a status block for user 7 with table 901 instead of 900, so a parser that
        // read on past the failure could leave a trace in me().
        InputPacket in = wire::packet(id, "2:-5 'no' 4:7 2:4 4:901 2:2");
        const auto message = MessageFactory::getInstance()->createMessage(id);
        message->parseData(in);
        EXPECT_THAT(std::tie(message->result, message->text), FieldsAre(-5, "no"));
        EXPECT_THAT(ownState(), FieldsAre(0, 900, 0)) << id;
        EXPECT_EQ(me().cards[4], 5) << id;
    }
}

TEST_F(Messages, EachAppliesItsStatusBlockByItsOwnRule) {
    const auto after = [&](int id, const std::string& body) {
        // Starts each id from a fresh record, since what one message wrote would hide what the
        // next leaves out.
        SetUp();
        InputPacket in = wire::packet(id, body);
        MessageFactory::getInstance()->createMessage(id)->parseData(in);
        return ownState();
    };
    // From the player's own block both statuses are taken, but not table 901. Another player's
    // block changes nothing.
    for (const int id : {513, 515, 516, 517, 518, 519, 592, 593}) {
        EXPECT_THAT(after(id, kOk + "4:7 2:4 4:901 2:2"), FieldsAre(4, 900, 2)) << id;
        EXPECT_THAT(after(id, kTheirs), FieldsAre(0, 900, 0)) << id;
    }
    // These split the block: the player status is taken only when it is the player's own, the
    // table status only when it is another's.
    for (const int id : {514, 521, 522}) {
        EXPECT_THAT(after(id, kOk + "4:7 2:4 4:901 2:2"), FieldsAre(4, 900, 0)) << id;
        EXPECT_THAT(after(id, kTheirs), FieldsAre(0, 900, 2)) << id;
    }
    // Even the player's own block is left unapplied.
    for (const int id : {520, 595, 528, 529, 534, 537})
        EXPECT_THAT(after(id, kMine), FieldsAre(0, 900, 0)) << id;
    // 512 takes all three values although the block names user 8; 19 takes the table and its
    // status but not another's player status. 593 adopts table 901 with result 8, though not with
    // plain success, and only from the player's own block.
    EXPECT_THAT(after(512, kOk + "4:8 2:4 4:901 2:2"), FieldsAre(4, 901, 2));
    EXPECT_THAT(after(19, kOk + "4:8 2:4 4:901 2:2"), FieldsAre(0, 901, 2));
    EXPECT_THAT(after(593, "0008 '' 4:7 2:4 4:901 2:2"), FieldsAre(4, 901, 2));
    EXPECT_THAT(after(593, "0008 '' 4:8 2:4 4:901 2:2"), FieldsAre(0, 900, 0));
}

TEST_F(Messages, LobbyReplies) {
    // Result 2 with the same fields leaves table and room alone; result 1 adopts them.
    InputPacket notSeated = wire::packet(1, "0002 '' 4:7 4:31 2:8");
    loginlobbyMsg().parseData(notSeated);
    EXPECT_THAT(std::tie(me().tableId, me().roomId), FieldsAre(900, 2));
    parsed<loginlobbyMsg>("0001 '' 4:7 4:31 2:8");
    EXPECT_THAT(std::tie(me().tableId, me().roomId), FieldsAre(31, 8));
    parsed<matchMsg>(kOk + "4:7 4:32 2:1");
    EXPECT_THAT(std::tie(me().tableId, me().roomId), FieldsAre(32, 1));
    parsed<fastMatchMsg>(kOk + "4:7 4:33 2:3");
    const auto change = parsed<exchangeTableMsg>(kOk + "4:7 4:34 2:5");
    EXPECT_THAT(std::tie(change->uid, change->tableId, change->roomId), FieldsAre(7, 34, 5));
    // The exchange reply fills only its own message: me() still holds the 33 and 3 from the fast
    // match.
    EXPECT_THAT(std::tie(me().tableId, me().roomId), FieldsAre(33, 3));

    EXPECT_THAT(parsed<getOnLineNumMsg>(kOk + "4:7 0002 0001 4:120 0002 4:35")->roomNums,
                ElementsAre(FieldsAre(1, 120), FieldsAre(2, 35)));
    EXPECT_EQ(parsed<kickoutMsg>("4:7")->uid, 7);
    const auto line = parsed<PushSpeakerMsg>("0002 'hello'");
    EXPECT_THAT(std::tie(line->type, line->content), FieldsAre(2, "hello"));
    EXPECT_EQ(parsed<sendSpeakerMsg>(kOk + "0003")->queuePosition, 3);
    EXPECT_EQ(parsed<hasNewsMsg>(kOk + "4:7 000a")->kind, 10);
    EXPECT_EQ(parsed<serverErrorMsg>(kOk + "4:500")->code, 500);
}

TEST_F(Messages, ACountIsBoundedByTheFrame) {
    // 7fff claims 32767 entries where one follows, so reading must stop at the frame's end. ffff
    // gives none, whether taken as -1 or as 65535.
    EXPECT_EQ(parsed<getOnLineNumMsg>(kOk + "4:7 7fff 0001 4:120")->roomNums.size(), 1u);
    EXPECT_EQ(parsed<getOnLineNumMsg>(kOk + "4:7 ffff")->roomNums.size(), 0u);
    InputPacket oddByte = wire::packet(535, kMine + "7fff 00");
    hGetBankerList queue;
    queue.parseData(oddByte);
    EXPECT_LE(queue.players.size(), 1u);
}

TEST_F(Messages, PrivateRoomReplies) {
    parsed<createPrivateRoomMsg>(kOk + "4:7 4:55 0004");
    InputPacket foreign = wire::packet(17, kOk + "4:8 4:56 0001");
    createPrivateRoomMsg().parseData(foreign);
    EXPECT_THAT(std::tie(me().tableId, me().roomId), FieldsAre(55, 4));

    EXPECT_THAT(
        parsed<getRoomListMsg>(kOk + "4:7 0002 4:55 0002 0005 0001 'a' 4:56 0003 0005 0000 'b'")->rooms,
        ElementsAre(FieldsAre(55, 2, 5, 1, "a"), FieldsAre(56, 3, 5, 0, "b")));
    EXPECT_THAT(parsed<searchPrivateRoomMsg>(kOk + "4:7 4:55 0002 0005 0001 'a'")->room,
                FieldsAre(55, 2, 5, 1, "a"));

    // The coupons field is -1 here, which leaves me().coupons at 0. The 5 coupons in the profile
    // belong to player 8 and must not end up in me() either.
    const auto entry = parsed<enterPrivateRoomMsg>(kMine + "4:7 ffff 03 01 4:8 'b' 0003 02 8:99" + kProfile +
                                                   "ff 4:-1 ff ff ff 4:-1 4:-1 4:200");
    EXPECT_THAT(std::tie(entry->uid, entry->seat, entry->baseStake, me().coupons), FieldsAre(7, 3, 200, 0));
    expectProfile(entry->players.at(0));
}

TEST_F(Messages, FiveSeatJoinAndSnapshot) {
    // User 7's profile is not JSON, yet the next player must be read in full: an unusable profile
    // must not cost the position in the frame. An entry runs uid, name, status, seat, coins,
    // profile.
    const auto join =
        parsed<loginGameMsg>(kMine + "4:8 ffff 03 02  4:7 'a' 0003 03 8:50 'not json'  4:8 'b' 0004 01 8:99" +
                             kProfile + "ff 4:40 02 05 ff 4:-1 4:-1 4:200");
    EXPECT_THAT(
        std::tie(join->uid, me().seat, me().coupons, join->boardDone, join->boardNeeded, join->baseStake),
        FieldsAre(8, 3, 40, 2, 5, 200));
    const userdata& other = join->players.at(1);
    EXPECT_THAT(std::tie(other.uid, other.nickname, other.playerStatus, other.seat, other.coins),
                FieldsAre(8, "b", 4, 1, 99));
    expectProfile(other);

    // Unlike in the join, status and seat come before the name. After the profile come the banker
    // call, the multiple and a flag, and only flag 1 is followed by a type and five cards; user
    // 7's entry ends at 00. The five cards near the start go into me() although the status block
    // names user 8.
    const auto table = parsed<getTableInfoMsg>(
        kTheirs +
        "4:8 0c 0102030405 0001 0002 0003 0005 02  4:7 0004 03 'a' 8:50 '' 02 0003 00 "
        "4:8 0004 01 'b' 8:99" +
        kProfile + "01 0005 01 0a 1112131415  0009 'task' 4:41 03 06 ff 4:-1 4:-1 4:300");
    EXPECT_THAT(me().cards, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(table->multiples, ElementsAre(1, 2, 3, 5));
    EXPECT_THAT(std::tie(table->bankerUid, table->seconds, table->taskReward, table->taskText, table->coupons,
                         table->boardDone, table->boardNeeded, table->baseStake),
                FieldsAre(8, 12, 9, "task", 41, 3, 6, 300));
    const userdata& opened = table->players.at(1);
    EXPECT_THAT(std::tie(opened.seat, opened.coins, opened.bankerCall, opened.multiple, opened.cardType,
                         opened.cards[4]),
                FieldsAre(1, 99, 1, 5, 10, 0x15));
    expectProfile(opened);
}

TEST_F(Messages, FiveSeatHand) {
    EXPECT_EQ(parsed<readyMsg>(kMine + "4:8 0000")->uid, 8);
    me().cards = {9, 9, 9, 9, 9};
    // Three cards are dealt and the two other places become 0, so no 9 of the earlier hand
    // survives.
    const auto deal = parsed<startGameMsg>(kMine + "0a 011d33 02 4:7 0004 03 4:8 0004 01 0009 'task' 4:200");
    EXPECT_THAT(me().cards, ElementsAre(0x01, 0x1d, 0x33, 0, 0));
    EXPECT_THAT(deal->players, ElementsAre(FieldsAre(7, 4, 3), FieldsAre(8, 4, 1)));
    EXPECT_THAT(std::tie(deal->seconds, deal->taskReward, deal->taskText, deal->baseStake),
                FieldsAre(10, 9, "task", 200));

    const auto call = parsed<callBankerMsg>(kMine + "4:8 02 01");
    EXPECT_THAT(std::tie(call->uid, call->call, call->allAnswered), FieldsAre(8, 2, 1));
    const auto banker = parsed<confirmBankerMsg>(kMine + "06 4:8 0001 0002 0003 0005");
    EXPECT_THAT(std::tie(banker->seconds, banker->bankerUid, banker->multiples[3]), FieldsAre(6, 8, 5));
    EXPECT_EQ(parsed<setMulMsg>(kMine + "4:8 ff 0005")->multiple, 5);
    // The last two cards stay in the message: me().cards[3] is still 0 afterwards.
    const auto last = parsed<openMyCardMsg>(kMine + "0f 24 35");
    EXPECT_THAT(std::tie(last->seconds, last->card4, last->card5, me().cards[3]),
                FieldsAre(15, 0x24, 0x35, 0));
    const auto hint = parsed<getTipsMsg>(kMine + "ff 0102030405 4:2 4:50 8:950");
    EXPECT_THAT(std::tie(hint->cards[0], hint->tips, hint->cost, hint->coins), FieldsAre(1, 2, 50, 950));
    const auto open = parsed<openCardMsg>(kMine + "4:8 ff 67 0d1d2d3d01");
    EXPECT_THAT(std::tie(open->uid, open->cardType, open->cards[0]), FieldsAre(8, 103, 0x0d));

    // The leading 01 counts the results, and -600 needs a signed eight-byte read. 0009 is the card
    // task's reward; the board task follows with its own done flag, kind 2 and amount 20.
    const auto over = parsed<gameOverMsg>(
        kMine + "01 4:7 8:-600 8:400 4:31 4:12  01 0009 00 02 4:20 4:61 04 05 ff 4:-1 4:-1");
    EXPECT_THAT(over->results, ElementsAre(FieldsAre(7, -600, 400, 31, 12)));
    EXPECT_THAT(std::tie(over->cardTaskDone, over->cardTaskReward, over->boardTaskDone, over->boardRewardKind,
                         over->boardRewardAmount, over->coupons, over->boardDone, over->boardNeeded),
                FieldsAre(1, 9, 0, 2, 20, 61, 4, 5));

    const auto face = parsed<chatMsg>(kMine + "4:8 4:7 02 '3' 8:99");
    EXPECT_THAT(std::tie(face->sender, face->target, face->kind, face->content, face->senderCoins),
                FieldsAre(8, 7, 2, "3", 99));
    EXPECT_EQ(parsed<leaveMsg>(kMine + "4:8")->uid, 8);
    EXPECT_EQ(parsed<kickoutGameMsg>(kMine + "4:8")->kickedUid, 8);
}

TEST_F(Messages, HundredJoinSnapshotAndBankerChange) {
    // Compares a copy made by setInfo() rather than the parsed record, so a field lost in reading
    // or in copying fails here. The bytes 0102 must give seat 2, the low byte alone.
    const auto expectBanker = [](const HbankerInfo& read) {
        HbankerInfo banker;
        banker.setInfo(read);
        EXPECT_THAT(std::tie(banker.uid, banker.seat, banker.coins, banker.nickname, banker.bankerTimes),
                    FieldsAre(8, 2, 99, "b", 6));
        expectProfile(banker);
    };
    const std::string banker = "4:8 0102 8:99 'b'" + kProfile + "06 ";
    expectBanker(parsed<hChangeBanker>(kMine + "4:-1 ffff" + banker)->banker);

    // Result 8 selects another layout in the same message class; with plain success the five-seat
    // one is read.
    const auto join = parsed<loginGameMsg>("0008 '' 4:7 2:4 4:900 2:2 4:7 ffff ffff 8:-1 0c 'x'" + banker +
                                           "8:1 8:2 8:3 8:4 05 4:100");
    expectBanker(join->banker);
    EXPECT_THAT(std::tie(join->seconds, join->areaTotals[3], join->coinMultiple, join->minBet),
                FieldsAre(12, 4, 5, 100));

    // Table status 3 puts the five hands between the banker's total and the player's own; status 2
    // has none. If they were read at the wrong status, the 70, the 10 and the numbers after them
    // would shift.
    for (const bool opening : {false, true}) {
        const auto table =
            parsed<getTableInfoMsg>(fmt::format("0008 '' 4:7 2:4 4:900 2:{} 0c ffff ffff 8:500 8:1 8:2 8:3 "
                                                "8:4 8:5 8:6 8:7 8:8  4:8 0102 'b' 8:99 {} 06 "
                                                "04 8:-70 {} 8:70 8:10 05 4:100 8:2000000",
                                                opening ? 3 : 2, kProfile, opening ? kHands : ""));
        expectBanker(table->banker);
        EXPECT_THAT(std::tie(table->seconds, table->myCoins, table->myBets[0], table->areaTotals[0],
                             table->bankerRounds, table->bankerTotal),
                    FieldsAre(12, 500, 1, 5, 4, -70));
        EXPECT_THAT(std::tie(table->myTotal, table->stake, table->coinMultiple, table->minBet,
                             table->coinsToBeBanker),
                    FieldsAre(70, 10, 5, 100, 2000000));
        EXPECT_EQ(table->hands[1].areaResult, opening ? -100 : 0);
    }
}

TEST_F(Messages, HundredRound) {
    const auto push = parsed<hstatusPush>(kOk + "4:7 2:4 4:900 ffff c8");
    // ffff is the signed -1, but c8 is the unsigned 200; as a signed byte it would be -56.
    EXPECT_THAT(push->status, FieldsAre(7, 4, 900, -1));
    EXPECT_EQ(push->seconds, 200);
    const auto others =
        parsed<hPlayerBetInfo>(kMine + "8:1 8:2 8:3 8:4 0002 4:8 ffff 01 4:100 4:9 ffff 04 4:500");
    EXPECT_THAT(others->areaTotals, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(others->bets, ElementsAre(FieldsAre(8, 1, 100), FieldsAre(9, 4, 500)));
    const auto bet =
        parsed<hUserBet>(kMine + "4:7 ffff 8:100 8:1 8:2 8:3 8:4 8:900 8:5 8:6 8:7 8:8 4:412 4:233");
    EXPECT_THAT(
        std::tie(bet->uid, bet->amount, bet->myBets[3], bet->myCoins, bet->areaTotals[0], bet->x, bet->y),
        FieldsAre(7, 100, 4, 900, 5, 412, 233));

    // The first hand has no result on the wire and stays 0; reading one there would shift the
    // other four.
    const auto over = parsed<hGameOver>(kMine + kHands + "8:70 8:10 8:970 04 8:-70 8:9930");
    EXPECT_THAT(over->hands[0], FieldsAre(ElementsAre(1, 2, 3, 4, 5), 10, 3, 0));
    EXPECT_THAT(over->hands[4], FieldsAre(ElementsAre(0x0b, 0x0c, 0x0d, 0x1b, 0x1c), 105, 5, 5000000000));
    EXPECT_THAT(std::tie(over->myTotal, over->stake, over->myCoins, over->bankerRounds, over->bankerTotal,
                         over->bankerCoins),
                FieldsAre(70, 10, 970, 4, -70, 9930));
    EXPECT_EQ(parsed<hPushNewMoney>(kOk + "4:7 8:123")->coins, 123);
}

TEST_F(Messages, HundredQueueAndLists) {
    EXPECT_EQ(parsed<hReqBeBanker>(kMine + "4:8 8:1 8:2 'a' 0003 'b'")->uid, 8);
    // A refusal has no status block: the uid follows the text directly, so reading must branch on
    // the result first.
    EXPECT_EQ(parsed<hReqBeBanker>("2:-4 'poor' 4:7 8:1 8:2")->uid, 7);
    EXPECT_TRUE(parsed<hCancleBeBanker>(kMine + "4:7")->status.isMine());
    EXPECT_EQ(parsed<hKickoutBanker>(kMine + "4:8 4:-1")->uid, 8);
    // The profile text is kept as it came, the last field stays null and the ffff before the text
    // is passed over.
    EXPECT_THAT(parsed<hGetBankerList>(kMine + "0001 4:8 'b' 8:99 ffff '{}'")->players,
                ElementsAre(FieldsAre(8, "b", 99, "{}", nullptr)));
    // 38 is the total; the 2 after it counts the players in this page.
    const auto page = parsed<hGetPlayer>(kMine + "2:38 0002 4:8 'b' 8:99 ffff '' 4:9 'c' 8:98 ffff ''");
    EXPECT_THAT(std::tie(page->total, page->players.at(1).nickname), FieldsAre(38, "c"));
    EXPECT_THAT(parsed<hGetLuShu>(kMine + "0002 0001000100 0100000001")->rounds,
                ElementsAre(scoreInfo{0, 1, 0, 1, 0}, scoreInfo{1, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace niu
