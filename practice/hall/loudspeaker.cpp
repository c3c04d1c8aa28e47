#include "practice/hall/loudspeaker.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "practice/hall/hall.h"

namespace practice {
namespace {

// How the narrowest client shows a line: it comes in, scrolls what does not fit, stays and leaves.
constexpr double kSecondsWithoutScrolling = 6.5;
constexpr double kCharactersThatFit = 20;
constexpr double kCharactersASecond = 2.3;

double secondsOnScreen(std::string_view text) {
    const auto length = static_cast<double>(engine::characters(text).size());
    return kSecondsWithoutScrolling + std::max(0.0, length - kCharactersThatFit) / kCharactersASecond;
}

}  // namespace

void Loudspeaker::announce(LineType type, std::string text) {
    waiting_.push_back({type, std::move(text)});
    if (!isBusy()) sendNext();
}

void Loudspeaker::cutIn(LineType type, std::string_view text) {
    hall_.pushToAll(OutputPacket(kLoudspeaker) << static_cast<int16_t>(type) << text);
    shown_ = clock_.after(secondsOnScreen(text), [this] { sendNext(); });
}

void Loudspeaker::sendNext() {
    if (waiting_.empty()) return;
    cutIn(waiting_.front().type, waiting_.front().text);
    waiting_.pop_front();
}

}  // namespace practice
