#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/prelude.h"
#include "engine/render/image.h"

namespace niu {

inline constexpr int kMale = 1;
inline constexpr int kFemale = 2;

/// One player as the servers describe them. Copies share the picture.
struct userdata {
    int uid = 0;
    int shownId = 0;
    std::string nickname;
    int16_t playerStatus = 0;
    int8_t sex = 0;
    int64_t coins = 0;
    std::string picUrl;
    int wins = 0;
    int games = 0;
    uint8_t seat = 0;
    std::array<uint8_t, 5> cards{};
    std::string profileJson;
    int16_t cardType = 0;
    int vip = 0;
    int8_t cardsOpened = 0;
    int rankTrend = 0;
    int rank = 0;
    int64_t rankScore = 0;
    int16_t multiple = 0;
    int8_t bankerCall = 0;
    int coupons = 0;
    int tips = 0;
    ImagePtr picture;

    void saveImg(ImagePtr image) { picture = std::move(image); }
    const ImagePtr& getImg() const { return picture; }
};

/// One entry of a hand's player list.
struct playerInfo {
    int uid = 0;
    int16_t playerStatus = 0;
    uint8_t seat = 0;
};

}  // namespace niu
