#pragma once

#include "avatar/models/ModelPartsController.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "home/boyfriend/records/BoyfriendRewardData.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// Shows what a boy gives at one gift level, beside the lady in the outfit that all his levels make.
class RewardsInfo : public Component {
public:
    /// From 0. A level that he does not have opens nothing.
    void Show(int rewardIndex);

    BoyfriendRewardData currentRewardData;

private:
    void DisplayRewardInfo(const BoyfriendRewardData::Level& level);
    void AddItemThumbnail(const WearPtr& item);
    void DisplayOutfit();
    void Dress();

    PIECE(PopupController, popupController);
    PIECE(Label, txtTitle);
    PIECE(Node, statThumbnail);
    PIECE(Image, imgBonusStat);
    PIECE(Label, txtBonusStatAmount);
    PIECE(Node, trRewardsContainer);
    PIECE(Node, plusTemplate);
    PIECE(ItemThumbView, itemTemplate);
    PIECE(ModelPartsController, modelController);
    PIECE(Node, goModelLoading);
    bool isAppearanceLoaded = false;
};

} // namespace velmora
