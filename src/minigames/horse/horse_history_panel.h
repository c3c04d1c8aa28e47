#pragma once

#include <span>

#include "minigames/fun_overlay.h"

namespace niu {

/// The last seven results with their odds, the newest on top.
class HorseHistoryPanel : public FunOverlay {
public:
    HorseHistoryPanel();

    /// Replaces the rows with the server's pair codes, oldest first. Codes of no pair are passed over.
    void showHistory(std::span<const uint8_t> pairCodes);
    void makeOneHirstoryContent(int first, int second, int odds);

private:
    void historyVectorDeal(int pairCode);

    Ref<Node> historyRowsLayer;  // Its children are the rows, oldest first.
};

}  // namespace niu
