/*
 * Sets up what popups share: a transparent layer that takes touches, and the HTTP broadcasts
 * turned into virtual calls. Replies are first matched against the requests the popup expects. The
 * panel helpers add a picture with its opening animation and, if wanted, a close button.
 */
#include "ui/base_view.h"

#include "ui/toast.h"
#include "ui/transitions.h"

namespace niu {

baseView::baseView() : ColorLayer({0, 0, 0, 0}) {
    observe(kHttpImage, &baseView::httpReqImg);
    observe(kHttpReply, [this](const httpRspMsg& reply) {
        if (replies_.take(reply)) httpReqSuccess(reply);
    });
    observe(kHttpError, [this](const httpRspMsg& reply) {
        if (replies_.take(reply)) httpReqError(reply);
    });
    setSwallowsTouches(true);
    // Returning true claims the touch even when `touchBegan` does nothing with it.
    setTouchListener([this](const Touch& touch) {
        touchBegan(touch);
        return true;
    });
}

void baseView::initWithBlack() {
    setColor({0, 0, 0, 100});
    // The empty listener replaces the constructor's, so a touch beside the panel no longer reaches
    // a subclass.
    setTouchListener({});
}

Sprite* baseView::addPanel(Picture picture) {
    Sprite* panel = place(this, sprite(std::move(picture)));
    myTransition::scalingnode(panel);
    return panel;
}

Sprite* baseView::addPanel(Picture picture, std::function<void()> onClose, Vec2 inset) {
    Sprite* panel = addPanel(std::move(picture));
    put(panel, button("tc_n.png", "tc_s.png")->onTap(std::move(onClose)),
        panel->size().at(Anchor::TopRight) - inset, {.z = 2});
    return panel;
}

void baseView::httpReqError(const httpRspMsg&) {
    toast("网络出错，请稍候重试");
}

}  // namespace niu
