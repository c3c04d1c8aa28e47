#include "practice/hall/horn.h"

#include "engine/core/strings.h"

namespace practice {
namespace {

constexpr int kSendLine = 114;
constexpr size_t kLongestLine = 35;
constexpr size_t kLongestQueue = 20;
constexpr double kFirstLineAfter = 1;
constexpr double kSecondsPerLine = 6;

}  // namespace

Horn::Horn(World& world) : world_(world) {
    world.lobbyPort.on(kSendLine, std::bind_front(&Horn::request, this));
}

void Horn::request(Peer& peer, InputPacket& in) {
    std::string text;
    in >> skip<int16_t> >> text;
    const auto account = world_.ledger.find(peer.uid);
    if (!account || account->banDays > 0) return peer.send(refusal(kSendLine, "您的账号暂时不能使用喇叭"));

    // The client signs the line, but only the ledger's nickname may stand before it.
    const std::string signature = account->nickname + ":";
    if (text.starts_with(signature)) text.erase(0, signature.size());
    if (text.empty()) return peer.send(refusal(kSendLine, "请输入喇叭内容"));
    if (waiting_.size() >= kLongestQueue) return peer.send(refusal(kSendLine, "排队的喇叭太多，请稍后再试"));
    if (!world_.ledger.update(peer.uid, [](Account& sender) { --sender.horns; }))
        return peer.send(refusal(kSendLine, "您的小喇叭已经用完"));

    peer.send(reply(kSendLine) << static_cast<int16_t>(waiting_.size()));
    waiting_.push_back(signature + engine::validUtf8(text, kLongestLine));
    if (waiting_.size() == 1) speakSoon(kFirstLineAfter);
}

void Horn::speakSoon(double seconds) {
    next_ = world_.after(seconds, [this] {
        world_.announce(kPlayerLine, waiting_.front());
        waiting_.pop_front();
        if (!waiting_.empty()) speakSoon(kSecondsPerLine);
    });
}

}  // namespace practice
