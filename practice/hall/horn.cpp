/*
 * Serves the lobby command that turns a player's text into a loudspeaker line for everybody,
 * signed with the ledger's nickname, and takes one horn for it.
 */
#include "practice/hall/horn.h"

#include "engine/core/strings.h"
#include "practice/world.h"

namespace practice {
namespace {

constexpr int kSendLine = 114;
constexpr size_t kLongestLine = 35;
constexpr size_t kLongestQueue = 20;

void sendLine(World& world, Peer& peer, InputPacket& in) {
    std::string text;
    in >> skip<int16_t> >> text;
    const auto account = world.ledger.find(peer.uid);
    if (!account || account->banDays > 0) return peer.send(refusal(kSendLine, "您的账号暂时不能使用喇叭"));

    // The client signs the line, but only the ledger's nickname may stand before it.
    const std::string signature = account->nickname + ":";
    // From Bob, "Bob:hi" becomes "hi", while a bare "Bob:" becomes empty and is refused below.
    if (text.starts_with(signature)) text.erase(0, signature.size());
    if (text.empty()) return peer.send(refusal(kSendLine, "请输入喇叭内容"));
    // Read before the new line joins the queue, so a reply of 0 means that it goes out at once.
    const size_t ahead = world.loudspeaker.linesAhead();
    if (ahead >= kLongestQueue) return peer.send(refusal(kSendLine, "排队的喇叭太多，请稍后再试"));
    // The horn is taken after the other checks, so a line they refuse costs nothing.
    if (!world.ledger.update(peer.uid, [](Account& sender) { --sender.horns; }))
        return peer.send(refusal(kSendLine, "您的小喇叭已经用完"));

    peer.send(reply(kSendLine) << static_cast<int16_t>(ahead));
    world.announce(kPlayerLine, signature + engine::validUtf8(text, kLongestLine));
}

}  // namespace

void installHorn(World& world) {
    world.lobbyPort.on(kSendLine, [&world](Peer& peer, InputPacket& in) { sendLine(world, peer, in); });
}

}  // namespace practice
