#pragma once

#include "shop/product.h"
#include "ui/base_view.h"

namespace niu {

/// The base of the popups that offer one product, of which each keeps its own copy.
class OfferView : public baseView {
protected:
    OfferView() { initWithBlack(); }

    /// Adds the frame with a close button that juts out of its corner. It does not pop in yet.
    Sprite* addFrame(Picture background, Picture closeButton, std::function<void()> onClose);
    /// Adds the line that names the fee and the customer service's number, `rise` above the frame's foot.
    static Label* addFeeLine(Sprite* frame, const std::string& fee, float fontSize, Color color, float rise);
    static AtlasLabel* figures(int64_t number, Picture atlas, Size cell);

    product goods_;
};

}  // namespace niu
