#pragma once

#include <map>

#include "avatar/browsing/BrowsingShelf.h"
#include "party/wishes/PartyPlanningGiftCategoryView.h"
#include "party/wishes/PartyPlanningWishListController.h"
#include "shops/mall/FittingRoom.h"
#include "shops/shelf/StoresRecycledList.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/pickers/ColorPickerController.h"

namespace velmora {

/// The wish-list step of a planning: a catalogue of gifts in seven kinds, each shown on the lady, her fiance, her pet
/// or as a picture, and wished for in a colour. The guests of the party give what she wishes for.
class PartyPlanningGifts : public Component {
public:
    static inline Ref<PartyPlanningGifts> instance;

    /// Can she wish for it now? Only the level stands in the way, for every kind of gift.
    static bool CanWish(const ItemBase& gift);

    PartyGiftType selectedGiftType = PartyGiftType::Apartment;
    int currentCount = 0;
    int maxCount = 0;
    bool isCompleted = false;

private:
    void OnCreate() override;
    void OnStarted() override;
    const std::string& Step() const;

    void OnStepData(const Json& answer);
    void OnCatalogue(const Json& answer);
    void OnWishList(const Json& answer);
    void AddCategoryViews();

    static const char* HintOf(PartyGiftType type);
    void OnCategoryClicked(PartyPlanningGiftCategoryView* view);
    void ShowCatalogue();
    void PreviewWearItem(const ItemPtr& gift);
    std::vector<ItemColor> ColorsOnOffer(const ItemBase& gift) const;
    void LoadItemColors(int preferredId = -1);
    void PreviewWearColor(const Ref<ColorCellView>& colorCell);
    void ShowOnFigure(const ItemPtr& gift);
    void UpdateControls();
    void Deselect();

    void AddItemToWishList();
    void OnCartAddRequestDone(const ItemPtr& wish);
    void OnRemoveRequestDone(const ItemPtr& wish);
    void OnStepCompleted();
    void ShowCount();
    void OnBackButtonClicked();

    PIECE(FittingRoom, fittingRoom);
    PIECE(BrowsingShelf, browsingShelf);
    PIECE(ColorPickerController, colorPicker);
    PIECE(BetweenBase, colorPickerTween);
    PIECE(Button, btnAddToWishList);
    PIECE(BetweenBase, addToCartButtonTween);
    PIECE(PartyPlanningWishListController, partyPlanningWishList);
    PIECE(Label, totalCountLabel);
    PIECE(Label, txtStoreTitle);
    PIECE(Button, btnShopList);
    PIECE(Button, btnBack);
    PIECE(PopupController, giftsPopUpController);
    PIECE(Node, categoriesContainer);
    PIECE(PartyPlanningGiftCategoryView, categoryTemplate);

    std::map<PartyGiftType, std::vector<ItemPtr>> giftsCategories;
    std::vector<Ref<PartyPlanningGiftCategoryView>> categoryViews;
    StoresRecycledList partyplanningGiftsScroller;
};

} // namespace velmora
