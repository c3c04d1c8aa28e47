/*
 * Holds the one player record and builds web addresses that tell a page who the player is. The
 * page and activity links share a common query, while the payment link writes its own. Values are
 * read at each call, so a link made before sign-in carries the old ones.
 */
#include "app/myinfo.h"

#include "app/config.h"
#include "app/local_info.h"
#include "engine/core/immortal.h"

namespace niu {
namespace {

std::string commonQuery(const myinfo& player) {
    return formatted("gameid=%d&mid=%d&sid=%d&cid=%d&pid=%d&ctype=%d&versions=%s", kGameId, player.uid,
                     player.sid, localInfo::getCid(), localInfo::getPid(), kClientType,
                     localInfo::getGameVersion());
}

}  // namespace

myinfo* myinfo::getInstance() {
    return &immortal<myinfo>();
}

// The page name is appended directly, so the configured host must end in a slash.
std::string myinfo::getGameServiceAgreement() const {
    return config().webPageHost + "agreement.php?" + commonQuery(*this);
}

std::string myinfo::getPrivacyPolicy() const {
    return config().webPageHost + "privacy.php?" + commonQuery(*this);
}

std::string myinfo::getChipStatement() const {
    return config().webPageHost + "statement.php?" + commonQuery(*this);
}

// The query is joined with "&", so the activity address must already contain a "?".
std::string myinfo::getActivityURL() const {
    return activityCenter + "&" + commonQuery(*this);
}

std::string myinfo::getOtherPayURL(int gid, int source) const {
    return formatted(
        "%s?m=pay&p=index&mid=%d&ctype=%d&cid=%d&pid=%d&sid=%d&gameid=%d&gid=%d&act=jump_alipay&source=%d"
        "&versions=%s&money=%lld",
        config().payPageHost, uid, kClientType, localInfo::getCid(), localInfo::getPid(), sid, kGameId, gid,
        source, localInfo::getGameVersion(), coins);
}

}  // namespace niu
