/*
 * Builds card faces and result badges from named pictures, and replaces a back by a face either at
 * once or in an animated turn. A number has to pass `isCard` before it indexes the suit table;
 * what fails ends as null or as a back. Both ways of turning end in `takePlaceOf`, where the face
 * inherits the back's parent, place and tag, so a card can be looked up by the same tag before and
 * after.
 */
#include "tables/cards/card_sprites.h"

namespace niu {
namespace {

struct SuitPictures {
    const char* numeral;
    const char* pip;
    const char* large;
    const char* court;
};

// Indexed by `suitOf`, so the rows must keep the order of the suit nibble. The queen of hearts,
// 0x2C, takes row 2 and the court picture hongtao12.png.
constexpr SuitPictures kSuits[] = {
    {"%d.png", "xiaofangjiao.png", "dafangjiao.png", "fangkuai%d.png"},
    {"heise%d.png", "xiaomeihua.png", "dameihua.png", "meihua%d.png"},
    {"%d.png", "xiaohongxin.png", "dahongtao.png", "hongtao%d.png"},
    {"heise%d.png", "xiaoheitao.png", "daheitao.png", "heitao%d.png"},
};

constexpr float kMargin = 9;
constexpr float kEdgeOn = 0.01f;
constexpr int kBadgeZ = 10;

const char* badgeLabel(int type) {
    static constexpr const char* kBulls[] = {"room28_n.png", "room81_n.png", "room21_n.png", "room22_n.png",
                                             "room23_n.png", "room24_n.png", "room25_n.png", "room26_n.png",
                                             "room27_n.png", "room29_n.png"};
    // Bull seven reads `kBulls[6]`, room25_n.png. No bull and unknown codes fall through to the
    // default below.
    if (type >= 1 && type <= CardTypeBullBull) return kBulls[type - 1];
    switch (type) {
        case CardTypeBomb: return "room33_n.png";
        case CardTypeFiveFlower: return "room31_n.png";
        case CardTypeFiveSmall: return "room32_n.png";
        default: return "room30_n.png";
    }
}

// A card's own scale is its vertical one, which no turn changes.
void takePlaceOf(Sprite* back, Sprite* face) {
    face->setScale(back->scaleY());
    // The back must still be attached here, because it supplies the parent.
    put(back->parent(), face, back->position(), back->anchor(), {.z = back->z(), .tag = back->tag()});
    back->removeFromParent();
}

void scaleToFrontSupport(Sprite* back, Sprite* face) {
    const float scale = back->scaleY();
    takePlaceOf(back, face);
    // Has to follow `takePlaceOf`, which sets both axes to the full scale. At scale 0.5 the width
    // runs from 0.01 to 0.6 and settles at 0.5.
    face->setScale(kEdgeOn, scale);
    face->run(act::sequence({act::scaleTo(0.15f, 1.2f * scale, scale), act::scaleTo(0.05f, scale)}));
}

}  // namespace

Sprite* getBackCard() {
    return sprite("beimian.png");
}

Sprite* getCardByNum(int code) {
    if (!isCard(code)) return nullptr;
    const SuitPictures& suit = kSuits[suitOf(static_cast<cardCode>(code))];
    const int rank = rankOf(static_cast<cardCode>(code));

    Sprite* face = sprite("paidi.png");
    Sprite* numeral =
        place(face, sprite(formatted(suit.numeral, rank)), Anchor::TopLeft, {kMargin, -kMargin});
    // The pip hangs one margin below the numeral, whatever that numeral's height.
    place(face, sprite(suit.pip), Anchor::TopLeft, {kMargin, -2 * kMargin - numeral->height()});
    place(face, sprite(rank <= 10 ? suit.large : formatted(suit.court, rank)), Anchor::BottomRight,
          {-kMargin, kMargin});
    return face;
}

Sprite* faceOrBack(int code) {
    return isCard(code) ? getCardByNum(code) : getBackCard();
}

Sprite* getOpenResultFlag(int type) {
    Sprite* plaque = sprite(type == CardTypeNoBull ? "room20_n.png" : "room19_n.png");
    place(plaque, sprite(badgeLabel(type)));
    return plaque;
}

Sprite* addResultFlag(Node* parent, int type, Vec2 corner, float width) {
    Sprite* badge = getOpenResultFlag(type);
    // The lower bound of 1 keeps a badge without width from dividing by zero.
    badge->setScale(width / std::max(badge->width(), 1.0f));
    return put(parent, badge, corner, Anchor::BottomLeft, {.z = kBadgeZ});
}

void scaleToFront(Sprite* back, Sprite* face) {
    if (!back || !face || !back->parent()) return;
    // Of two turns that overlap, the later one's face is the one to show.
    constexpr int kTurnTag = 1;
    back->stopAction(kTurnTag);
    // `held` keeps the face, which has no parent yet, until the back is edge-on.
    back->run(act::sequence({act::scaleTo(0.15f, kEdgeOn, back->scaleY()),
                             act::call([back, held = Ref(face)] { scaleToFrontSupport(back, held); })}),
              kTurnTag);
}

void swapToFront(Sprite* back, Sprite* face) {
    if (back && face && back->parent()) takePlaceOf(back, face);
}

}  // namespace niu
