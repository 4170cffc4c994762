/*
 * Keeps the items and final reward of the open deck, builds their cells in the bottom drawer, and
 * claims the reward once nothing is missing. ReadDeck takes in the answer first and FinishDeck
 * acts on its status. The cells are built only when the drawer is first used, so counts are kept
 * in deckRewardsData and the views merely copy them. Awards arrive through UpdateRewards, which
 * raises the count and may lead to a claim and its popup.
 */
#include "events/prize_games/lucky_cards/DeckCollection.h"

#include <map>

#include "base/Log.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/WebCom.h"
#include "core/views/ViewUtilities.h"
#include "events/prize_games/lucky_cards/LuckyCards.h"
#include "notices/preview/ItemsPreviewPopup.h"

namespace velmora {

namespace {

/// The cells appear in batches, a frame apart.
constexpr int kCellsABatch = 6;

} // namespace

std::optional<ItemsPreviewType> PreviewTypeOf(std::string_view finalRewardType) {
    // The transparent comparator std::less<> lets find take the string_view as it is, without
    // building a std::string for it.
    static const std::map<std::string, ItemsPreviewType, std::less<>> types = {
        {"clothes", ItemsPreviewType::LadyClothes},
        {"boyfriend_clothes", ItemsPreviewType::BoyClothes},
        {"car", ItemsPreviewType::Apartment},
        {"furnitures", ItemsPreviewType::Apartment},
        {"apartment_item", ItemsPreviewType::Apartment},
        {"pet_clothes", ItemsPreviewType::PetClothes},
        {"pet", ItemsPreviewType::Pets},
        {"appearance", ItemsPreviewType::LadyAppearance},
        {"boyfriend_appearance", ItemsPreviewType::BoyAppearance},
        {"background", ItemsPreviewType::Background},
    };
    const auto found = types.find(finalRewardType);
    // An unknown name is no error: the caller gets no value and decides for itself.
    if (found == types.end()) return std::nullopt;
    return found->second;
}

REGISTER_COMPONENT(DeckCollection);

void DeckCollection::OnCreate() {
    scene = node->GetInParents<LuckyCards>();
    // The template stays hidden, and each copy made from it is switched on in BuildCells.
    requiredItemPrefab->SetActive(false);
    Draggable& drawer = *bottomPanelDraggable->dragBottomRewards;
    drawer.onStartDrag.Connect(this, &DeckCollection::OnRewardsDragStart);
    // Its grip opens it without a drag.
    drawer.onEnd.Connect(this, &DeckCollection::OnRewardsDragStart);
    // Both ends of the drawer's travel lead here, since the handler asks whether it is open rather
    // than which end was reached.
    drawer.onStart.Connect(this, &DeckCollection::OnBottomContainerFinish);
    drawer.onEnd.Connect(this, &DeckCollection::OnBottomContainerFinish);
}

void DeckCollection::ReadDeck(const Json& answer) {
    // Read whole before anything changes, so that a malformed item refuses the deck and leaves the last one.
    std::vector<LuckyCardsItemData> items;
    for (const auto& [key, item] : answer["items"].Members()) items.push_back(LuckyCardsItemData::Parse(item));
    deckRewardsData = std::move(items);
    deckRewardsViews.clear();
    // A deck without a final reward of its own must not show the last deck's.
    deckBigReward = answer["reward"].Items();
    if (const auto type = PreviewTypeOf(answer.TryGetString("final_reward_type"))) rewardPreviewType = *type;
    // The old preview goes now, and the new one appears after the cells are built.
    HideFinalReward();
}

void DeckCollection::HideFinalReward() {
    ladyContainer->SetActive(false);
    boyContainer->SetActive(false);
    petContainer->SetActive(false);
    finalRewardImage->SetActive(false);
}

void DeckCollection::FinishDeck(const Json& answer) {
    if (!areRewardsInstantiated) bottomPanelDraggable->Clear();
    // Status "2" claims at once, without waiting for another award.
    if (answer.TryGetString("status") == "2") OnGetReward();
}

void DeckCollection::OnRewardsDragStart() {
    if (areRewardsInstantiated) return;
    // Set before the routine starts, because a drag fires both the start and the end event, and
    // the second would build the cells twice.
    areRewardsInstantiated = true;
    StartRoutine(BuildCells());
}

Routine DeckCollection::BuildCells() {
    // A drag may begin long before the drawer is open, or be let go, so building waits until it
    // really is.
    co_await Until([this] { return IsOpen(); });
    for (size_t i = 0; i < deckRewardsData.size(); ++i) {
        Ref<LuckyCardsItemView> cell =
            Utilities::AddChild(bottomPanelDraggable->rewardRequiredParent.Get(), requiredItemPrefab);
        cell->SetActive(true);
        deckRewardsViews.push_back(cell);
        cell->SetView(deckRewardsData[i]);
        // The pause comes after the cell with index 6, 12 and so on: 14 items appear as 7, 6 and
        // 1. Index 0 is left out, or the first cell would get a frame to itself.
        if (i % kCellsABatch == 0 && i > 0) co_await EndOfFrame();
    }
    // Comes last, so the preview's own loading starts after the cells are in place.
    PreviewFinalReward();
}

void DeckCollection::PreviewFinalReward() {
    // A model is given the whole list of pictures, while the apartment and background cases below
    // use just the first as a single image.
    const auto bindTo = [this](ModelController& model) {
        model.SetActive(true);
        model.BasicImagesModelBind(Json(deckBigReward));
    };
    switch (rewardPreviewType) {
        case ItemsPreviewType::BoyClothes:
        case ItemsPreviewType::BoyAppearance: bindTo(*boyContainer); break;
        case ItemsPreviewType::PetClothes:
        case ItemsPreviewType::Pets: bindTo(*petContainer); break;
        case ItemsPreviewType::LadyClothes:
        case ItemsPreviewType::LadyAppearance: bindTo(*ladyContainer); break;
        case ItemsPreviewType::Apartment:
        case ItemsPreviewType::Background:
            // Taking the front of an empty list would be undefined behaviour, so without a picture
            // there is no request.
            if (deckBigReward.empty()) break;
            WebCom::instance->TextureRequest(this, deckBigReward.front().Text(),
                                             [this](SpritePtr sprite) { OnFinalRewardPicture(std::move(sprite)); });
            break;
        default: break;
    }
}

void DeckCollection::OnFinalRewardPicture(SpritePtr sprite) {
    // A null sprite leaves the image hidden, as HideFinalReward left it.
    if (!sprite) return;
    finalRewardImage->SetSprite(std::move(sprite));
    finalRewardImage->SetActive(true);
}

void DeckCollection::UpdateRewards(const std::string& id) {
    for (size_t i = 0; i < deckRewardsData.size(); ++i) {
        // The search goes on after a match, so if the same id is listed twice, both entries are
        // raised.
        if (deckRewardsData[i].id != id) continue;
        ++deckRewardsData[i].owned;
        // Without cells the raised count is enough, since BuildCells reads it when it makes them.
        if (!areRewardsInstantiated) continue;
        // The views can be fewer than the items while BuildCells pauses between batches: with 7
        // cells built, item 10 has none yet. Its count is kept, and the cell shows it once made.
        if (i < deckRewardsViews.size() && deckRewardsViews[i]) {
            deckRewardsViews[i]->data = deckRewardsData[i];
            deckRewardsViews[i]->UpdateText();
        } else {
            Log::Warning("Cannot call UpdateText() method - deckRewardsData.Count: {0} deckRewardsViews.Count: {1}",
                         deckRewardsData.size(), deckRewardsViews.size());
        }
    }
    // Every award of a complete collection claims again: a claim that failed is tried at the next one.
    if (MissingItems(deckRewardsData) == 0) OnGetReward();
}

void DeckCollection::OnGetReward() {
    if (!scene) return;
    // The answer congratulates on this deck's reward, even when she has opened another deck meanwhile.
    WebCom::instance->Request(this, "luckycards/get/reward", {{"id", scene->currentDeckId}},
                              [this, reward = deckBigReward, type = rewardPreviewType](const Json& answer) {
                                  OnClaimed(answer, reward, type);
                              });
    AnalyticsManager::LogGenericEvent("LuckyCards_ClaimDeckReward_" + scene->currentDeckId);
}

void DeckCollection::OnClaimed(const Json& answer, const Json::List& reward, ItemsPreviewType type) {
    // A refused claim, or a deck without a final reward, ends quietly with no popup.
    if (!IsAccepted(answer) || reward.empty()) return;
    ItemsPreviewPopup::OpenBasic(type, reward,
                                 {.titleTag = "global_congratulations",
                                  .descriptionTag = "lucky_cards_final_reward_description",
                                  .buttonTag = "global_great"});
}

void DeckCollection::OnBottomContainerFinish() {
    CardController* card = scene ? scene->activeCenteredCard.Get() : nullptr;
    if (!card) return;
    // The winning card stops glowing while the drawer is open and starts again when it is shut;
    // with no such card there is nothing to change.
    IsOpen() ? card->StopGlowAnimation() : card->PlayGlowAnimation();
}

void DeckCollection::Close() {
    if (IsOpen()) bottomPanelDraggable->dragBottomRewards->GoReverse();
    // The scroll position is set back even when the drawer is already shut, so the next opening
    // starts from there.
    bottomPanelDraggable->scrollRectRewards->SetVerticalNormalizedPosition(1);
}

} // namespace velmora
