#pragma once

#include <vector>

#include "avatar/models/BoyModelController.h"
#include "avatar/models/LadyModelController.h"
#include "avatar/models/PetModelController.h"
#include "core/state/records/ItemsPreviewType.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/scroll/ScrollView.h"
#include "events/prize_games/lucky_cards/LuckyCardsItemView.h"
#include "ui_kit/rewards/RewardsDrawer.h"

namespace velmora {

class LuckyCards;

/// The drawer of the lucky cards' scene: the open deck's collection, with what she owns of each item, and the
/// deck's final reward, which is claimed once nothing is missing.
class DeckCollection : public Component {
public:
    /// The collection of a deck answer; the cells are made when the drawer is first opened.
    void ReadDeck(const Json& answer);
    /// After the cards are dealt: clears the old cells, and claims a reward that is waiting.
    void FinishDeck(const Json& answer);
    /// An awarded card of an item.
    void UpdateRewards(const std::string& id);
    void OnGetReward();
    void OnRewardsDragStart();
    void OnBottomContainerFinish();
    /// Closes the drawer and scrolls its list to the top.
    void Close();
    void MarkNotBuilt() { areRewardsInstantiated = false; }

    std::vector<LuckyCardsItemData> deckRewardsData;
    std::vector<Ref<LuckyCardsItemView>> deckRewardsViews;
    bool areRewardsInstantiated = false;
    Json::List deckBigReward;
    ItemsPreviewType rewardPreviewType = ItemsPreviewType::LadyClothes;

    bool IsOpen() const { return bottomPanelDraggable->IsOpen(); }

    /// The drawer, with its blocker and grip.
    PIECE(RewardsDrawer, bottomPanelDraggable);

private:
    void OnCreate() override;
    Routine BuildCells();
    void PreviewFinalReward();
    void OnFinalRewardPicture(SpritePtr sprite);
    void OnClaimed(const Json& answer, const Json::List& reward, ItemsPreviewType type);
    void HideFinalReward();

    PIECE(LuckyCardsItemView, requiredItemPrefab);
    PIECE(LadyModelController, ladyContainer);
    PIECE(BoyModelController, boyContainer);
    PIECE(PetModelController, petContainer);
    PIECE(Image, finalRewardImage);
    Ref<LuckyCards> scene;
};

/// The preview of a final reward's item type; none for a type that it does not know.
std::optional<ItemsPreviewType> PreviewTypeOf(std::string_view finalRewardType);

} // namespace velmora
