#pragma once

#include "engine/ui/graphics/Image.h"
#include "store/sales/SalePanel.h"

namespace velmora {

/// The starter pack, which is one of three and has either a percentage or a promotion's label.
class StarterPackController : public SalePanel {
public:
    void Populate(const DealData& deal, Action onDealGone) override;

private:
    PIECE(Image, imgStarterPackIcon);
    PIECE(Node, goDiscountAmount);
    PIECE(Label, txtDiscountAmount);
    PROPERTY(SpritePtr, spriteIcon1, {});
    PROPERTY(SpritePtr, spriteIcon2, {});
    PROPERTY(SpritePtr, spriteIcon3, {});
};

} // namespace velmora
