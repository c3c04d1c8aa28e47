#include "ui/quitting.h"

#include <algorithm>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/timers.h"
#include "services/http_req.h"
#include "ui/loading.h"
#include "ui/navigation.h"

namespace niu {
namespace {

// The methods whose answers store something for the player on this device, also when the screen that asked
// is gone: a guest's binding stores the login of the account, a change of the login password the password.
// Lost at exit, they leave the next start to sign in as the server no longer knows the player. A
// registration stores its login only through its open form, which says so with a `QuitWaitsWhile`.
constexpr std::string_view kStoringMethods[] = {
    "Clientbase.guestBingding",
    "Register.resetPassword",
};

constexpr float kLongestWait = 10;

class WaitingQuit : public Timers {
public:
    bool isWaiting() const { return waiting_; }

    void add(const std::function<bool()>* holds) { conditions_.push_back(holds); }
    void remove(const std::function<bool()>* holds) { std::erase(conditions_, holds); }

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
    bool answersAreDue() const {
        return httpReq::getInstance()->awaitsAnswer(kStoringMethods) ||
               std::ranges::any_of(conditions_,
                                   [](const std::function<bool()>* holds) { return (*holds)(); });
    }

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
    std::vector<const std::function<bool()>*> conditions_;
};

}  // namespace

void quitOnceStored() {
    immortal<WaitingQuit>().start();
}

bool isWaitingToQuit() {
    return immortal<WaitingQuit>().isWaiting();
}

QuitWaitsWhile::QuitWaitsWhile(std::function<bool()> holds) : holds_(std::move(holds)) {
    immortal<WaitingQuit>().add(&holds_);
}

QuitWaitsWhile::~QuitWaitsWhile() {
    immortal<WaitingQuit>().remove(&holds_);
}

}  // namespace niu
