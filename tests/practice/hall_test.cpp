/*
 * Tests the hall, the part that signs players in, matches them to rooms and passes their commands
 * on, with StickyGame standing in for the real games. The fixture installs one instance behind
 * rooms 1 to 3 and another as a mini game, so the two keep separate seats. The tests talk over raw
 * sockets and read result codes, and they look into the first instance through a pointer for its
 * seats and drops.
 */
#include "tests/practice/fixture.h"

namespace practice::testing {
namespace {

/// One table, number 77, that keeps its seats and answers every command with result 9.
class StickyGame : public Game {
public:
    // Takes the world that install() builds a game with, and has no use for it.
    explicit StickyGame(World&) {}

    std::optional<Seat> seatOf(int uid) const override {
        return seats.contains(uid) ? std::optional(seats.at(uid)) : std::nullopt;
    }
    int playersIn(int) const override { return 0; }
    Match match(const Account&, int) override { return {77}; }
    void sit(Peer& peer, const Account& account, Seat wanted) override {
        // A second sit overwrites the first, and nothing in this class removes a seat again. That
        // is what lets the tests expect a seat to outlast a lost connection.
        seats[account.uid] = wanted;
        peer.send(reply(kSit));
    }
    void onCommand(Peer& peer, InputPacket& in) override {
        // The first number of the request goes back behind the 9, so a test can tell both that the
        // command got here and that its fields arrived intact.
        peer.send(reply(in.command(), 9) << in.ReadInt());
    }
    void onDropped(int) override { ++drops; }

    std::map<int, Seat> seats;
    int drops = 0;
};

class PracticeHall : public PracticeTest {
protected:
    PracticeHall() {
        server->withWorld([this](World& world) {
            // The world keeps the game; this pointer only borrows it and is good for as long as
            // that world lives.
            cards = &world.install<StickyGame>();
            for (const int room : {1, 2, 3}) world.hall.addRoom(room, *cards);
            world.hall.addMiniGame(kHorseGame, world.install<StickyGame>());
        });
    }

    static std::pair<int, int> seatIn(Answer answer) {
        answer.body >> skip<int32_t>;
        // Braces evaluate their parts from left to right, so the table is read before the room. In
        // a plain function call the order would be open.
        return {answer.body.ReadInt(), answer.body.ReadShort()};
    }

    StickyGame* cards = nullptr;
    const Guest guest = signInGuest();
    RawSocket lobby{guest.lobbyPort()};
};

TEST_F(PracticeHall, CommandsNeedALoginWithTheRightKey) {
    EXPECT_EQ(ask(lobby, guest.request(257)).result, -6);
    // The uid is right and only the key is wrong. The next line shows that the failed login leaves
    // the connection signed out.
    EXPECT_EQ(ask(lobby, Guest{guest.uid, "guess", {}}.login()).result, -1);
    EXPECT_EQ(ask(lobby, guest.request(257)).result, -6);
    EXPECT_EQ(ask(lobby, guest.login()).result, 0);
    EXPECT_EQ(ask(lobby, guest.request(257)).result, 0);
    // The connection is signed in for one uid, so a request in another player's name is turned
    // away as if nobody had signed in.
    EXPECT_EQ(ask(lobby, signInGuest("other").request(257)).result, -6);
    EXPECT_EQ(ask(lobby, guest.request(3) << int16_t{99}).text, "该场次暂未开放");
}

TEST_F(PracticeHall, ASecondLoginKicksTheFirst) {
    ask(lobby, guest.login());
    RawSocket second(guest.lobbyPort());
    EXPECT_EQ(ask(second, guest.login()).result, 0);
    // The first connection is told with a message 48 that names the player, and it then answers as
    // one that never signed in, while the second goes on working.
    auto kick = lobby.receive(48);
    ASSERT_TRUE(kick);
    EXPECT_EQ(kick->ReadInt(), guest.uid);
    EXPECT_EQ(ask(lobby, guest.request(257)).result, -6);
    EXPECT_EQ(ask(second, guest.request(257)).result, 0);
}

TEST_F(PracticeHall, MatchesByTheLedgerAndLeadsBackToTheSeat) {
    ask(lobby, guest.login());
    set(guest, "coins", 600'000);
    // The request claims 5, but the ledger holds 600,000, and the match has to go by the ledger.
    EXPECT_EQ(seatIn(ask(lobby, guest.request(4) << int64_t{5})), std::pair(77, 2));
    // Without a seat the hall has no game to pass the command to. Once the guest sits, the same
    // command comes back from StickyGame with its 77.
    EXPECT_EQ(ask(lobby, guest.request(513) << 77).result, -1);
    ask(lobby, guest.request(512) << "name" << 77 << int64_t{5} << int16_t{2} << "{}");
    EXPECT_EQ(ask(lobby, guest.request(513) << 77).body.ReadInt(), 77);
    EXPECT_EQ(ask(lobby, guest.request(3) << int16_t{1}).result, 1);

    server->control({"down"});
    // Stepping by no time at all lets the server act on the command without moving its clock.
    server->step(0);
    EXPECT_EQ(cards->drops, 1);
    EXPECT_FALSE(RawSocket(guest.lobbyPort()).open());
    EXPECT_TRUE(server->control({"up"}).ok);
    RawSocket again(guest.lobbyPort());
    const Answer login = ask(again, guest.login());
    // A result of 1 instead of 0 tells the client that it still has a seat, and the table and room
    // follow in the same answer.
    EXPECT_EQ(login.result, 1);
    EXPECT_EQ(seatIn(login), std::pair(77, 2));
}

TEST_F(PracticeHall, APlayerInsideAMiniGameIsSentBackToIt) {
    RawSocket horse(guest.horsePort());
    ask(horse, guest.login());
    ask(horse, guest.request(3) << int16_t{2});
    // This sit names no room, unlike the one in the lobby. The 2 that is expected below was given
    // in the request 3 before it.
    ask(horse, guest.request(512) << "name" << 77 << int64_t{5} << "{}");
    EXPECT_EQ(ask(lobby, guest.login()).result, -105);

    // Another mini game's port leads back as well: the login there reports the seat at the horse
    // game, and the 9 shows that StickyGame answers the command.
    RawSocket fruit(guest.fruitPort());
    const Answer login = ask(fruit, guest.login());
    EXPECT_EQ(login.result, 1);
    EXPECT_EQ(seatIn(login), std::pair(77, 2));
    EXPECT_EQ(ask(fruit, guest.request(593) << 77).result, 9);
}

TEST_F(PracticeHall, ABannedPlayerGetsNoSeatByLeavingTheMatchOut) {
    ask(lobby, guest.login());
    set(guest, "banDays", 1);
    EXPECT_EQ(ask(lobby, guest.request(512) << "name" << 77 << int64_t{0} << int16_t{1}).result, -1);
    EXPECT_TRUE(cards->seats.empty());
}

TEST_F(PracticeHall, GarbageNeverEndsTheServer) {
    Random random(3);
    const auto noise = [&](int length) {
        std::string bytes(length, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random.below(256));
        return bytes;
    };
    for (const int port : {guest.lobbyPort(), guest.horsePort()}) {
        // These bytes form no proper message, and the connection closes at the end of the
        // statement.
        RawSocket(port).write(noise(50'000));
        RawSocket socket(port);
        socket.send(guest.login());
        // From a signed-in connection every command number from 2 to 799 arrives with 0 to 39
        // random bytes, so handlers get fields that are cut short as well as senseless ones.
        for (int command = 2; command < 800; ++command) {
            OutputPacket request = guest.request(command);
            request._Write(noise(40).data(), random.below(40));
            socket.send(request);
        }
        server->step(1);
    }
    // The connection opened before all the noise must still be served.
    EXPECT_GE(ask(lobby, signInGuest("other").login()).result, 0);
}

TEST_F(PracticeHall, RunsByItselfOnTheRealClock) {
    server->runInBackground();
    lobby.send(guest.login());
    // Waiting for the login's answer makes sure that the guest is signed in before the line is
    // announced.
    ASSERT_TRUE(lobby.receive(1));
    // Lives outside the lambda because a scheduled call is dropped together with its handle.
    Timer timer;
    server->withWorld(
        [&](World& world) { timer = world.after(0.02, [&world] { world.announce(kPlayerLine, "hi"); }); });
    auto line = lobby.receive(113, 2000);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->ReadShort(), 2);
    EXPECT_EQ(line->ReadString(), "hi");
    // Ends the server while it still runs in the background and has a client connected.
    server.reset();
}

}  // namespace
}  // namespace practice::testing
