#pragma once

#include "services/http_req.h"
#include "ui/layout.h"
#include "ui/text_dictionary.h"

namespace niu {

/// The base of every popup: a layer over the whole screen that swallows touches and hears every HTTP reply.
class baseView : public ColorLayer {
public:
    /// The popup is transparent until `initWithBlack`.
    baseView();

protected:
    /// Dims the scene behind the popup; `touchBegan` is then no longer called.
    void initWithBlack();

    /// Adds a picture in the middle of the screen and pops it in.
    Sprite* addPanel(Picture picture);
    /// The same with the close button, whose centre lies `inset` from the top right corner.
    Sprite* addPanel(Picture picture, std::function<void()> onClose, Vec2 inset = {16, 10});

    virtual void httpReqError(const httpRspMsg& reply);
    virtual void httpReqSuccess(const httpRspMsg&) {}
    virtual void httpReqImg(const httpRspImg&) {}
    /// A touch that none of the popup's widgets took.
    virtual void touchBegan(const Touch&) {}

    TextDictionary textDictionary;
};

}  // namespace niu
