#pragma once

#include "services/http_req.h"
#include "ui/base_layer.h"
#include "ui/layout.h"
#include "ui/text_dictionary.h"

namespace niu {

/// The base of every popup: a layer over the whole screen that swallows touches. Of the API's replies it
/// hears those to its own requests, made with its `callApi`, as long as it is open; so does the scene on
/// screen when the request is made, on whose behalf the popup asks.
class baseView : public ColorLayer {
public:
    /// The popup is transparent until `initWithBlack`.
    baseView();

    /// Calls an API method for this popup, as `niu::callApi` does.
    template <class... Args>
    uint64_t callApi(Args&&... args) {
        return asked(niu::callApi(std::forward<Args>(args)...));
    }
    /// A request of the popup's own that was made another way, such as an upload; gives its number.
    uint64_t asked(uint64_t number) {
        replies_.expect(number);
        return BaseLayer::expectForShownScene(number);
    }
    /// A request made elsewhere whose answer this popup acts on; `asker` says whether it is the popup's own.
    void expect(uint64_t number, Awaited::Asker asker = Awaited::Asker::This) {
        replies_.expect(number, asker);
    }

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

private:
    Awaited replies_;
};

}  // namespace niu
