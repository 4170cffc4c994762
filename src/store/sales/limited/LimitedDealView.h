#pragma once

#include "store/sales/DealView.h"
#include "store/sales/limited/LimitedDealItemRewardView.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// One limited deal: its picture, its pets and clothes, and its diamonds.
class LimitedDealView : public DealView {
public:
    /// In the deals list or on its own panel, and even when that view has closed meanwhile.
    static inline Signal<> onLimitedSaleBought;

    void Populate(const DealData& deal, Action onDealGone) override;

private:
    Action Announcement() const override;
    void ShowRewards();

    PIECE(PictureView, imgHandler);
    PIECE(Node, goRewardCurrency);
    PIECE(Label, txtRewardCurrency);
    PIECE(Node, trContainerLimitedItems);
    PIECE(LimitedDealItemRewardView, itemRewardPrefab);
    /// The deal's large picture in place of its thumbnail.
    PROPERTY(bool, showsPreview, false);
};

} // namespace velmora
