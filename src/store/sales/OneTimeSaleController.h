#pragma once

#include "engine/ui/graphics/Image.h"
#include "store/sales/SalePanel.h"

namespace velmora {

/// A sale that can be bought once.
class OneTimeSaleController : public SalePanel {
public:
    void Populate(const DealData& deal, Action onDealGone) override;

private:
    PIECE(Image, imgIconLady);
    PROPERTY(SpritePtr, spriteIconLady1, {});
    PROPERTY(SpritePtr, spriteIconLady2, {});
};

} // namespace velmora
