#pragma once

#include "ui/base_view.h"
#include "ui/scroll_log.h"
#include "ui/single_instance.h"
#include "ui/tab_pair.h"

namespace niu {

/// The daily panel: the VIP offer, the login reward and a quick match on one tab, the announcements on the
/// other, and the activity strip under both.
class notice : public baseView, public SingleInstance<notice> {
public:
    /// Brings an open panel to the front.
    static void show() { open()->setZ(kOverlayZ); }

    notice();

private:
    void addTiles();
    /// Greys the tiles of what the player's record says is done: VIP bought, today's reward taken.
    void showWhatIsDue();
    void addActivityStrip(Sprite* panel);
    void showPage(TabPair::Side side);

    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqImg(const httpRspImg& picture) override;
    void httpReqError(const httpRspMsg&) override {}
    void showAnnouncements(const Json::Value& announcements);
    void rewardAnswered(const httpRspMsg& reply);

    Ref<Widget> tasksPage_;
    Ref<Widget> announcementsPage_;
    Ref<ScrollLog> log_;
    Ref<Sprite> redDot_;
    Ref<Button> vipButton_;
    Ref<Button> rewardButton_;
    Ref<Sprite> activityPicture_;  // Null while there is no activity.
};

}  // namespace niu
