#pragma once

#include <map>

#include "core/net/TapGuard.h"
#include "party/wishes/PartyGifts.h"
#include "shops/shelf/StoresRecycledList.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// Her wish list for the party, on the server and in a panel that shows one kind of gift at a time, two a row.
class PartyPlanningWishListController : public Component {
public:
    /// The answer of "party/planning/gifts/get/wishlist".
    void Load(const Json& answer);
    void ShowType(PartyGiftType type);
    /// Slides the panel away; the next kind she chooses brings it back.
    void Hide();
    bool IsShown() const { return isShown; }

    /// Wishes for the gift in its selected colour. One add at a time; nothing twice, but furniture.
    void AddGift(const ItemPtr& copy);
    void RemoveGift(const ItemPtr& wish);

    const std::vector<ItemPtr>& WishesOf(PartyGiftType type) const;
    bool IsWished(const ItemBase& gift, int colorId) const;
    bool IsAdding() const { return static_cast<bool>(shouldWaitForAddGiftResponse); }

    /// With the wish, once the server has it, and the step, once it is complete.
    Signal<ItemPtr> onItemAddEvent;
    Signal<ItemPtr> onItemRemoveEvent;
    Signal<> onStepCompletedEvent;
    Signal<> onShown;

    PIECE(BetweenBase, panelPositionTween);

    /// The step key that every request names.
    std::string step;
    std::vector<ItemPtr> items;
    PartyGiftType giftType = PartyGiftType::LadyClothes;

private:
    void OnCreate() override;
    void OnGiftAdded(const Json& answer, const ItemPtr& copy);
    void OnGiftRemoved(const Json& answer, const ItemPtr& wish);
    void ShowRows();

    PIECE(ListView, wishList);
    PIECE(Label, countLabel);

    std::map<PartyGiftType, std::vector<ItemPtr>> giftsCartCategories;
    StoresRecycledList partyWishListScroller;
    TapGuard shouldWaitForAddGiftResponse;
    TapGuard isRemoving;
    bool isShown = false;
};

} // namespace velmora
