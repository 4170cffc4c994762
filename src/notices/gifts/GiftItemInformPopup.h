#pragma once

#include <deque>
#include <vector>

#include "core/state/records/Price.h"
#include "notices/gifts/GiftItemThumbView.h"
#include "notices/server/Notice.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

/// Hands over the gifts that have waited for the player, one after another. It receives their list.
class GiftItemInformPopup : public Notice {
public:
    void Hide() override;

private:
    void Fill(const Json& gifts) override;
    void ShowNextGift();
    GiftItemThumbView& AddThumb();
    void FlyResources();

    PIECE(Label, txtDescription);
    PIECE(Node, giftsParent);
    PIECE(GiftItemThumbView, thumbTemplate);
    PIECE(TooltipController, tooltip);
    /// Those that have not been shown yet.
    std::deque<Json> currentGiftPopups;
    /// The money in the gift on screen.
    std::vector<Price> updatedResources;
};

} // namespace velmora
