#include "ui/quitting.h"

#include "engine/core/immortal.h"
#include "engine/core/timers.h"
#include "services/http_req.h"
#include "ui/loading.h"
#include "ui/navigation.h"

namespace niu {
namespace {

// The methods whose answers store something for the player on this device: a guest's binding stores the
// login of the account, a registration the new login, a change of the login password the password. Lost at
// exit, they leave the next start to sign in as the server no longer knows the player.
constexpr std::string_view kStoringMethods[] = {
    "Clientbase.guestBingding",
    "Register.userName",
    "Register.resetPassword",
};

constexpr float kLongestWait = 10;

class WaitingQuit : public Timers {
public:
    bool isWaiting() const { return waiting_; }

    void start() {
        if (waiting_ || !answersAreDue()) return quitNow();
        waiting_ = true;
        waited_ = 0;
        // In the background frames stand still, and the answers with them.
        director().startAnimation();
        showIndicator();
        schedule(&WaitingQuit::check, 0);
    }

private:
    static bool answersAreDue() { return httpReq::getInstance()->awaitsAnswer(kStoringMethods); }

    void check(float seconds) {
        waited_ += seconds;
        if (!answersAreDue() || waited_ >= kLongestWait) return quitNow();
        showIndicator();
    }

    /// On whatever scene comes meanwhile, and apart from the indicator that the screens show and remove for
    /// their own requests. What opens later comes in front of it, such as the quit question once more.
    void showIndicator() {
        if (indicator_ && indicator_->parent() == runningScene()) return;
        if (indicator_) indicator_->removeFromParent();
        indicator_ = runningScene()->add(make<Loading>("正在保存账号信息...", [this] { quitNow(); }),
                                         {.z = kOverlayZ});
    }

    void quitNow() {
        unscheduleAll();
        waiting_ = false;
        if (indicator_) std::exchange(indicator_, nullptr)->removeFromParent();
        quitApplication();
    }

    bool waiting_ = false;
    float waited_ = 0;
    Ref<Loading> indicator_;
};

}  // namespace

void quitOnceStored() {
    immortal<WaitingQuit>().start();
}

bool isWaitingToQuit() {
    return immortal<WaitingQuit>().isWaiting();
}

}  // namespace niu
