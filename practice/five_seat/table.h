#pragma once

#include <list>

#include "practice/five_seat/showdown.h"
#include "practice/world.h"

namespace practice::five_seat {

inline constexpr int kSeats = 5;

enum Command {
    kCreateRoom = 17,
    kListRooms,
    kEnterRoom,
    kFindRoom,
    kReady = 513,
    kDeal,
    kCallBanker,
    kBankerChosen,
    kMultiple,
    kLastCards,
    kOpen,
    kSettlement,
    kChat,
    kHint,
};

enum Call : uint8_t { kNoCall, kCalled, kDeclined };

/// What test scripts have fixed, for all tables.
struct Rig {
    /// When set, tables have this many computer players, who give this answer, take the lowest multiple, keep
    /// quiet and stay; tasks and their rewards are always the same.
    std::optional<int> computers;
    Call call = kDeclined;
    /// The next hand's cards: the people's by seat, then the computer players'.
    std::vector<Cards> hands;
};

/// What the tables of the game have in common.
struct House {
    World& world;
    Rig rig{};
    /// The hands that each player has played toward their next treasure box.
    std::map<int, int> boardProgress{};
    /// Called when a person has lost their seat; it must not destroy the table at once.
    std::function<void(int uid, int tableId)> onUnseated{};
};

/// A table of five seats. It runs only while a person sits at it. Its code is split into the seats
/// (table.cpp), the hand, and the computer players.
class Table {
public:
    Table(House& house, int tableId, const RoomRules& rules) : id(tableId), room(rules), house_(house) {}
    ~Table();

    const int id;
    const RoomRules& room;
    // Of a private room.
    std::string name;
    std::string password;

    int playerCount() const { return static_cast<int>(sitters_.size()); }
    bool isFull() const { return playerCount() == kSeats; }
    bool hasPeople() const;
    bool seats(int uid) const;
    /// Whether they are in the hand, or will be in the next without being asked again.
    bool isPlaying(int uid) const;

    /// Seats a person, unless they sit here already, and answers `command` with the list of players. The
    /// caller has seen to a free seat.
    void sit(const Account& account, int command);
    void addComputers(int count);

    void onCommand(int uid, InputPacket& in);
    void onDropped(int uid);
    void onReturned(int uid);

private:
    enum Phase { kWaiting = 1, kCalling, kChoosingMultiples, kPicking };
    enum Status { kSeated = 2, kIsReady, kInHand, kFinished };
    enum class Presence { Here, Dropped, Left };

    /// One player's share of the present hand.
    struct Play {
        Cards cards{};
        Call call = kNoCall;
        std::array<int16_t, 4> options{};  ///< The multiples on offer.
        int16_t multiple = 0;
        std::optional<Hand> opened{};
        bool hinted = false;
    };

    struct Sitter {
        Player player;
        uint8_t seat = 0;
        Status status = kSeated;
        Presence presence = Presence::Here;
        Play play{};
        Timer move{};      ///< What is done for them unless they act first.
        Timer eviction{};  ///< Of a person who is idle or out of reach.
        Timer remark{};    ///< Of a computer player.

        int uid() const { return player.uid; }
        bool isPerson() const { return !player.isComputer(); }
    };

    struct Task {
        niu::CardType type;
        const char* text;
        int16_t coupons;
    };

    /// What a hand earned a person by the tasks.
    struct Rewards {
        int16_t taskCoupons = 0;
        int treasure = 0;
        bool treasureIsCoupons = false;
    };

    // Seats.
    Sitter* find(int uid);
    Sitter& addSitter(Player player);
    void remove(Sitter& sitter, int command = kLeave, std::string_view reason = {});
    void leave(Sitter& sitter);
    void watchPresence(Sitter& sitter);
    void refresh(Sitter& sitter);
    bool addCoins(Sitter& sitter, int64_t amount);
    void chat(Sitter& sitter, InputPacket& in);
    void say(const Sitter& sitter, std::string_view line);
    void throwEmoticon(Sitter& sitter, int target, int kind);
    bool isPrivate() const { return room.id == kPrivateRoom; }

    // Frames. The status block of each is about its receiver.
    OutputPacket frameFor(const Sitter& receiver, int command, std::string_view text = {}) const;
    void send(const Sitter& receiver, const OutputPacket& packet) const;
    void refuse(const Sitter& receiver, int command, std::string_view text, int result = kRefused) const;
    void broadcast(int command,
                   const std::function<void(OutputPacket&, const Sitter& receiver)>& writeBody) const;
    void sendSeating(const Sitter& receiver, int command, int newcomer) const;
    void sendSnapshot(Sitter& receiver);
    void writeBoardTask(OutputPacket& out, const Sitter& receiver) const;

    // The hand.
    void ready(Sitter& sitter);
    void considerStart();
    void deal();
    void dealCards();
    void beginPhase(Phase phase, int seconds);
    bool awaits(const Sitter& sitter, Phase phase) const;
    bool awaitsNobody() const;
    void planMove(Sitter& sitter);
    void moveFor(Sitter& sitter);
    void callBanker(Sitter& sitter, uint8_t call);
    void chooseBanker();
    std::array<int16_t, 4> multiplesFor(const Sitter& sitter) const;
    void chooseMultiple(Sitter& sitter, int16_t multiple);
    void dealLastCards();
    void hint(Sitter& sitter);
    void declare(Sitter& sitter, InputPacket& in);
    void open(Sitter& sitter, const Hand& hand);
    void settleHand();
    std::map<int, int64_t> payOut();
    Rewards rewardTasks(Sitter& sitter);
    void endHand();
    std::vector<Sitter*> inHand();
    uint8_t secondsLeft() const;

    // Computer players.
    bool isRigged() const { return house_.rig.computers.has_value(); }
    Sitter& addComputer();
    double thinkingTime();
    Call computerCall(const Sitter& sitter);
    int16_t computerMultiple(const Sitter& sitter);
    void comment(Sitter& sitter, int64_t won);
    void answerEmoticon(Sitter& sitter, int thrower, int kind);
    void planComingAndGoing();
    void comeAndGo();

    House& house_;
    World& world_ = house_.world;
    std::list<Sitter> sitters_;  ///< By seat. Timers refer to the elements.
    Phase phase_ = kWaiting;
    double deadline_ = 0;
    double earliestDeal_ = 0;
    int bankerUid_ = 0;
    Task task_{niu::CardTypeNoBull, "", 0};
    Timer nextStep_;
    Timer visitors_;
};

}  // namespace practice::five_seat
