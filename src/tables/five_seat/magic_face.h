#pragma once

#include "tables/five_seat/seat_geometry.h"
#include "ui/layout.h"

namespace niu {

/// One thrown emoticon: it flies from seat to seat, plays there and removes itself.
class MagicFace : public Node {
public:
    static constexpr int kKinds = 5;

    /// Null for a kind outside 1 to 5, which another player may well send.
    static MagicFace* create(int64_t kind, PosID thrower, Vec2 from, Vec2 to);

private:
    void throwAndBurst(Vec2 from, Vec2 to);
    void throwRose(bool mirrored, Vec2 from, Vec2 to);
    Action playAudio() const;
    Action dismiss();

    int magicKind = 0;
    std::optional<Sheet> sheet_;
};

}  // namespace niu
