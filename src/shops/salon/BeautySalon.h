#pragma once

#include "avatar/browsing/BrowsingSwitchers.h"
#include "avatar/browsing/SaveDiscardBar.h"
#include "shell/flow/LeavePrompt.h"
#include "shops/salon/SalonShelf.h"
#include "shops/salon/SalonStage.h"
#include "shops/salon/views/SizeBind.h"
#include "shops/salon/views/WornStrip.h"
#include "ui_kit/pickers/ColorPickerController.h"

namespace velmora {

/// The scene in which the player tries features on her lady or, for `StoreType::Boy`, her boyfriend, unlocks them and
/// saves the look.
class BeautySalon : public Component {
public:
    static inline Ref<BeautySalon> instance;

    // What the tutorial points at.
    PIECE(Node, goBottomPanel);
    PIECE(Node, goCategoriesBottomPanel);
    PIECE(Button, goBtnSaveAppearance);
    /// What the tutorial's bubble leaves in sight.
    PIECE(ColorPickerController, colorPicker);
    PIECE(Button, btnDiscard);

private:
    struct Routes;

    void OnCreate() override;
    void OnStarted() override;
    const Routes& RoutesOfPerson() const;
    void GetBeautySalonDataDone(const Json& answer);
    void OnModelLoaded();
    void OnSwitchCharacterClicked(StoreType character);

    /// A save, an unlock or a category is awaited.
    bool IsWaiting() const { return isSaveClicked || shelf->IsLoading(); }
    bool CanChangeLook() const { return !IsWaiting() && !stage->IsBusy(); }

    void OnCategoryClicked(AppearanceType mainType);
    void OnBackToCategoryClicked();
    void OnSideThumbClicked(AppearanceType type);
    /// True, after telling the player so, while a locked item must first be unlocked or discarded.
    bool AsksToUnlockFirst() const;
    void ShowWholeFigure();

    void OnAddWearItemClicked(const AppearancePtr& item);
    void OnItemClicked(const AppearancePtr& item);
    void AddWearColor(const Ref<ColorCellView>& colorCell);
    void OnSizeButtonClicked();
    void RemoveStoreItem(AppearanceType type);
    void Wear(const AppearancePtr& item);
    void OnLookChanged();

    /// The active item offers its colours. Null selects none.
    void Select(const AppearancePtr& item, bool isActive);
    void LoadItemColors(const HumanAppearance& item);
    void TweenSizeButton();
    void SetSpecialItem(AppearancePtr item);

    void OnSaveCurrentAppearance();
    void BuyItemRequest(const AppearancePtr& item);
    void BuyItemRequestDone(const Json& answer, HumanAppearance& item);
    void OnSaveCurrentItemsRequestDone(const Json& answer);
    void OnDiscardCurrentAppearanceClicked();
    void SetUnsaved(bool isUnsaved);

    PIECE(SalonStage, stage);
    PIECE(SalonShelf, shelf);
    PIECE(WornStrip, wornStrip);
    PIECE(SaveDiscardBar, saveDiscardBar);
    PIECE(SizeBind, sizeToggleBind);
    PIECE(BetweenPosition, colorPickerTweenPosition);
    PIECE(BrowsingShelf, browsingShelf);
    /// Turns in the shelf until the salon and the lady have come.
    PIECE(Node, goCategoriesLoading);
    PIECE(BrowsingSwitchers, browsingSwitchers);
    PROPERTY(std::string, audioMusic, "");
    PROPERTY(std::string, audioAmbient, "");

    bool isBoy = false;
    /// The look as it was loaded or last saved.
    AppearanceMap initialAppearanceItems;
    /// The item on the bill: it is being tried on, and has not been unlocked.
    AppearancePtr specialItem;
    LeavePrompt leavePrompt{"beauty_salon_confirm_leave_scene"};
    TapGuard isSaveClicked;
};

} // namespace velmora
