#pragma once

#include "tables/five_seat/seat_geometry.h"
#include "ui/layout.h"

namespace niu {

/// One thrown emoticon: it flies from seat to seat, plays there and removes itself.
class MagicFace : public Node {
public:
    static constexpr int kKinds = 5;

    /// The kind is another player's word, and may be any number.
    static constexpr bool isKind(int64_t kind) { return kind >= 1 && kind <= kKinds; }
    static MagicFace* create() { return make<MagicFace>(); }

    /// Shows nothing for a number that is no kind.
    void show(int kind, PosID thrower, Vec2 from, Vec2 to);

private:
    /// Every kind but the rose bursts into frames where it lands.
    void showMagin(Vec2 from, Vec2 to);
    /// The rose is swung before it is thrown.
    void showMagin4(bool mirrored, Vec2 from, Vec2 to);
    Action playAudio() const;
    Action dismiss();

    int magicKind = 0;
    std::optional<Sheet> sheet_;
};

}  // namespace niu
