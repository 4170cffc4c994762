#pragma once

#include "avatar/browsing/BrowsingShelf.h"
#include "core/state/MallEntry.h"
#include "shops/collections/EventsPopupCollectionView.h"
#include "shops/mall/CategoriesView.h"
#include "shops/mall/MallCategoriesData.h"
#include "shops/mall/MallSwitches.h"
#include "shops/mall/MallUnlock.h"

namespace velmora {

/// The scene "MallStore": the store of `StaticData.storeType`, or one of its collections.
/// It decides which page is on show; the components beside it do the rest.
class Mall : public Component, public MallEntry {
public:
    // What the tutorials wait for, hide and point at.
    bool categoriesAreLoaded = false;
    PIECE(CategoriesView, categoriesView);
    PIECE(StoresCartController, storesCartController);
    PIECE(Node, goBtnCharacterSwitcher);
    PIECE(Node, goBtnPetSwitch);
    PIECE(Node, goBtnStoresSwitcher);
    PIECE(Node, goBtnPets);
    PIECE(Node, goBottomPanel);
    PIECE(Node, goDraggablePanel);
    PIECE(Node, goBtnAddToCart);
    PIECE(Node, goCartPanel);
    PIECE(Node, goBuyButton);
    PIECE(Node, rectTrContainerToggleCartBtn);
    PIECE(Button, btnBackToCollectionsPanel);
    PIECE(PulseEffect, pulseAddToCartBtn);
    PIECE(PulseEffect, btnUnlockPulseEffect);

private:
    void OnCreate() override;
    void OnStarted() override;
    void UpdateSlidingPanel();
    void MarkFirstVisit();

    void ShowMall();
    void OnGetAllCategories(const Json& answer);
    void ShowLockedByLevelCard(const MallCategoriesData& mallCategories);
    void ShowCategories();

    void OnCategoryClicked(const Ref<CategoryItemView>& categoryItemView);
    void ShowCollection();
    void ShowPetStore();
    void OnClickLockedByLevelBtn();
    void OnLockedCollectionClicked();
    void ShowPage(const std::string& title, const MallShelf::PageRequest& request);

    PIECE(MallShelf, mallShelf);
    PIECE(MallTryOn, mallTryOn);
    PIECE(MallUnlock, mallUnlock);
    PIECE(MallSwitches, mallSwitches);
    PIECE(FittingRoom, fittingRoom);
    PIECE(BrowsingShelf, browsingShelf);
    PIECE(Node, goCategoriesLoading);
    PIECE(EventsPopupCollectionView, lockedByLevelThumb);
    PIECE(PopupController, lockedItemsPopupController);
    PIECE(Label, clothesLevelUnlock);
    PIECE(Button, btnShowLockedItems);
    PIECE(Image, sceneBackground);
    /// Has a picture named after each `StoreType`.
    PROPERTY(std::string, backgroundsFolder, "");
    PROPERTY(std::string, audioAmbient, "");
};

} // namespace velmora
