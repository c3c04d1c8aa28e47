/*
 * Feeds the running client altered copies of messages without going through the network. The
 * samples come from the driver's recent traffic and from the caller's list, narrowed to API
 * answers and the connection that the open screen uses. Each one picked is changed up to three
 * times and delivered, with frames, waits and, in the last quarter, monkey steps in between. The
 * choices made here are drawn from the driver's seeded generator, so a change in the number or
 * order of draws changes what a given seed does.
 */
#include "tools/drive/havoc.h"

#include "engine/scene/director.h"
#include "minigames/fun_socket_manager.h"
#include "net/socket_manager.h"
#include "services/http_req.h"
#include "tools/drive/driver.h"
#include "tools/drive/monkey.h"

namespace drive {
namespace {

using namespace niu;

// Several of these sit on either side of a limit, such as 127 and 128 or 32767 and 32768, where a
// narrower signed type would turn negative.
constexpr int64_t kAwkwardNumbers[] = {0,   1,   2,    3,     4,         5,         6,         7,        8,
                                       9,   10,  14,   16,    20,        31,        100,       127,      128,
                                       255, 256, 1000, 32767, 32768,     100001,    -1,        -2,       -4,
                                       -6,  -23, -105, -128,  INT32_MAX, INT32_MIN, INT64_MAX, INT64_MIN};

// Changes a message in place: the bytes of a frame's body, or the tree of an API answer. It keeps
// a reference to the driver, which must outlive it.
class Mutator {
public:
    explicit Mutator(Driver& driver) : driver_(driver) {}

    void mutate(std::string& body) {
        if (body.empty()) return;
        // Most changes spare the result, since a failure ends the reading.
        const size_t at = driver_.below(4) == 0
                              ? driver_.below(body.size())
                              : body.size() - 1 - driver_.below(std::max<size_t>(body.size(), 8) - 7);
        // One case in twelve each cuts the body off, removes up to 8 bytes or repeats up to 399;
        // the other nine overwrite 1, 2, 4 or 8 bytes. A cut at 0 leaves an empty body, which
        // further changes then pass over.
        switch (driver_.below(12)) {
            case 0: body.resize(at); break;
            case 1: body.erase(at, 1 + driver_.below(8)); break;
            case 2: body.insert(at, body.substr(at, driver_.below(400))); break;
            default: overwrite(body, at, size_t{1} << driver_.below(4));
        }
    }

    // Goes down through randomly drawn members until it meets a leaf or an empty container and
    // replaces that. At each level there is also one chance in twelve of replacing the whole
    // subtree.
    void mutate(Json::Value& value) {
        if (value.empty() || !(value.isArray() || value.isObject()) || driver_.below(12) == 0) {
            value = awkwardValue();
            return;
        }
        Json::Value& part = *std::next(value.begin(), static_cast<long>(driver_.below(value.size())));
        if (!value.isArray() || driver_.below(4) != 0) return mutate(part);
        // One time in four an array grows by up to 29 copies of a part instead. The part is copied
        // first, because appending changes the array that the reference leads into.
        const Json::Value repeated = part;
        for (size_t copies = driver_.below(30); copies > 0; --copies) value.append(repeated);
    }

private:
    int64_t awkwardNumber() { return kAwkwardNumbers[driver_.below(std::size(kAwkwardNumbers))]; }

    void overwrite(std::string& body, size_t at, size_t width) {
        const auto number = static_cast<uint64_t>(awkwardNumber());
        // Writes the high byte first and keeps just the low `width` bytes: 256 becomes 01 00 in
        // two bytes and 00 in one. It stops at the end of the body, whose length stays the same.
        for (size_t i = 0; i < width && at + i < body.size(); ++i)
            body[at + i] = static_cast<char>(number >> 8 * (width - 1 - i));
    }

    Json::Value awkwardValue() {
        static const Json::Value kValues[] = {{},
                                              true,
                                              0.5,
                                              1e300,
                                              -1e300,
                                              "",
                                              "1",
                                              "-1,,9999999999999999999999",
                                              "%s%n{}",
                                              "#",
                                              "../../etc/passwd",
                                              "file:///etc/passwd",
                                              "\xFF\xC0",
                                              std::string(600, 'W'),
                                              Json::arrayValue,
                                              Json::objectValue};
        if (driver_.below(2) == 0) return static_cast<Json::Int64>(awkwardNumber());
        return kValues[driver_.below(std::size(kValues))];
    }

    Driver& driver_;
};

// wreakHavoc holds these back: before its last quarter, one draw of such a sample in 200 gets
// through on average.
bool sendsPlayerAway(const Sample& sample) {
    constexpr int kCommands[] = {1, 3, 4, 6, 17, 19, 48, 592, 595};
    return std::count(std::begin(kCommands), std::end(kCommands), sample.command) > 0 ||
           sample.tag == "Slots.getConfig" || sample.tag.starts_with("Login.");
}

// `accepted` matters to API answers alone, where false sends a failure without data.
void deliver(const Sample& sample, bool accepted) {
    if (sample.channel == Sample::Api) {
        // As the answer to the latest request of its method, which a screen may still wait for.
        return post(kHttpReply, {.ok = accepted,
                                 .tag = sample.tag,
                                 .data = accepted ? sample.data : Json::Value(),
                                 .number = httpReq::getInstance()->latest(sample.tag)});
    }
    // The body is packed as a sender would do it and taken apart again, so that the handler gets a
    // frame in the state it expects. One that does not survive this is dropped, yet still counts
    // towards the total in wreakHavoc.
    OutputPacket sent(sample.command);
    sent._Write(sample.body.data(), static_cast<int>(sample.body.size()));
    sent.EncryptBuffer(0);
    InputPacket frame;
    if (!PacketParser().parse(sent.bytes().data(), static_cast<int>(sent.bytes().size()), frame) ||
        frame.CrevasseBuffer() < 0)
        return;
    // The lobby's connection reads with the dragon-tiger table while that game is on screen.
    if (sample.channel == Sample::MiniGame) {
        FunSocketManager::getInstance()->deliver(frame);
    } else {
        SocketManager::getInstance()->deliver(frame);
    }
}

}  // namespace

void wreakHavoc(Driver& driver, const std::vector<Sample>& samples, int64_t count) {
    // `known` points into this list, so it has to stay unchanged while the loop below causes new
    // traffic.
    const std::vector<Sample> recent = driver.traffic().recent();
    const auto lastFrame =
        std::find_if(recent.rbegin(), recent.rend(), [](auto& each) { return each.channel != Sample::Api; });
    // The latest frame tells which connection the screen uses; without any, the lobby's is
    // assumed.
    const Sample::Channel channel = lastFrame == recent.rend() ? Sample::Lobby : lastFrame->channel;

    // Every kind of message gets its turn, but those that this screen has really had get half of all turns.
    std::vector<const Sample*> known, fitting;
    for (const Sample& sample : recent) {
        if (sample.channel == channel || sample.channel == Sample::Api) known.push_back(&sample);
    }
    for (const Sample& sample : samples) {
        if (sample.channel == channel || sample.channel == Sample::Api) fitting.push_back(&sample);
    }

    Mutator mutator(driver);
    for (int64_t sent = 0; sent < count;) {
        const auto& pool = fitting.empty() || driver.below(2) == 0 ? known : fitting;
        if (pool.empty()) return;
        Sample sample = *pool[driver.below(pool.size())];
        // With a count of 1,000 this holds from the 752nd message on, when `sent` is 751.
        const bool late = sent > count * 3 / 4;
        // A skipped sample does not raise `sent`, so the loop goes on until the full count is
        // delivered or a pool turns out empty.
        if (sendsPlayerAway(sample) && !late && driver.below(200) != 0) continue;

        // One time in four there is no change at all, and the message is merely out of its order.
        for (size_t changes = driver.below(4); changes > 0; --changes) {
            sample.channel == Sample::Api ? mutator.mutate(sample.data) : mutator.mutate(sample.body);
        }
        deliver(sample, driver.below(20) != 0);
        ++sent;

        // Several messages may share a frame, or have an animation's length between them.
        if (driver.below(3) == 0) driver.frame();
        if (driver.below(60) == 0) driver.wait(static_cast<double>(driver.below(40)) / 10);
        if (late && driver.below(8) == 0) monkeyStep(driver);
    }
}

}  // namespace drive
