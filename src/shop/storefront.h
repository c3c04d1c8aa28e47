#pragma once

#include "ui/base_layer.h"
#include "ui/tab_pair.h"

namespace niu {

/// What the shop and the coupon exchange share: a full-screen page under a top bar with two tabs, which is
/// pushed over another scene and left by its back button or the back key.
class Storefront : public BaseLayer {
protected:
    Storefront(std::string_view leftTitle, std::string_view rightTitle);

    virtual void showTab(TabPair::Side side) = 0;

    /// The room under the bar, whose lowest points are only shadow.
    Size pageSize() const;
    /// The width of the bar that is free on the right of the tabs.
    float cornerWidth() const;

    Ref<Sprite> bar_;
    Ref<TabPair> tabs_;

private:
    void onKeyReleased(Key key) override;
};

}  // namespace niu
