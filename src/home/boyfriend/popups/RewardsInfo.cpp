/*
 * Opens the popup for one level of currentRewardData, which must be filled beforehand. The level's
 * stat and items become thumbnails, while the lady is dressed in the clothes of all levels. Her
 * model is hidden until it has been drawn, then faded in.
 */
#include "home/boyfriend/popups/RewardsInfo.h"

#include "core/pictures/IconsManager.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/ui/controls/Button.h"
#include "notices/preview/ItemsPreviewPopup.h"

namespace velmora {

REGISTER_COMPONENT(RewardsInfo);

void RewardsInfo::Show(int rewardIndex) {
    if (rewardIndex >= std::ssize(currentRewardData.levels)) return;
    popupController->Show();
    Translation::SetText(txtTitle, Translate("boyfriend_info_rewards_title", rewardIndex + 1));
    DisplayRewardInfo(currentRewardData.levels.at(rewardIndex));
    DisplayOutfit();
}

void RewardsInfo::DisplayRewardInfo(const BoyfriendRewardData::Level& level) {
    // Set before the items are added, because AddItemThumbnail reads it to decide on a plus sign.
    statThumbnail->SetActive(level.popularityData.has_value());
    if (level.popularityData) {
        imgBonusStat->SetSprite(IconsManager::GetIconPopularity(level.popularityData->type));
        txtBonusStatAmount->SetText(Format("+{0}", level.popularityData->amount));
    }
    trRewardsContainer->DestroyChildren();
    for (const WearPtr& item : level.itemsData) AddItemThumbnail(item);
}

void RewardsInfo::AddItemThumbnail(const WearPtr& item) {
    // A plus goes between thumbnails but not before the first: a stat and two items give two
    // pluses, two items alone give one.
    if (statThumbnail->IsActive() || trRewardsContainer->ChildCount() > 0)
        Utilities::AddChild(trRewardsContainer, plusTemplate);
    ItemThumbView* thumb = Utilities::AddChild(trRewardsContainer, itemTemplate);
    thumb->node->name = "itemThumb";
    thumb->Load(item->thumbUrl);
    // The handler holds the item itself, so it still works after currentRewardData is replaced.
    thumb->node->Get<Button>()->onClick.Connect(this, [item] { ItemsPreviewPopup::Open({CloneOf(item)}); });
}

// The lady dresses under a spinner of her own rather than the shell's busy circle, which would cover the rewards and
// the close button for as long as any queued picture of the screen is on its way.
void RewardsInfo::DisplayOutfit() {
    goModelLoading->SetActive(true);
    modelController->wantShowLadyOnLoaded = false;
    modelController->SetVisible(false);
    // Once her appearance is there, later openings only change the clothes.
    if (isAppearanceLoaded) return Dress();
    modelController->LoadModel(false, false);
    modelController->WhenDrawn({this, &RewardsInfo::Dress});
}

void RewardsInfo::Dress() {
    // Stays false when the load brought no appearance, so the next opening loads again.
    isAppearanceLoaded = !modelController->appearancesData.empty();
    modelController->RemoveAllClothes();
    for (const WearPtr& item : currentRewardData.fullOutfitData) modelController->AddOrUpdate(CloneOf(item));
    modelController->WhenDrawn({this, [this] {
                                    goModelLoading->SetActive(false);
                                    modelController->ModelAlphaTween()->PlayForward();
                                }});
}

} // namespace velmora
