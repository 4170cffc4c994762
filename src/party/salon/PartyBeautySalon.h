#pragma once

#include "avatar/browsing/BrowsingShelf.h"
#include "avatar/browsing/SaveDiscardBar.h"
#include "core/state/records/Price.h"
#include "shops/salon/SalonStage.h"
#include "shops/salon/views/BeautySalonItemCellView.h"
#include "shops/salon/views/SizeBind.h"
#include "shops/salon/views/WornStrip.h"
#include "ui_kit/lists/PagedList.h"
#include "ui_kit/pickers/ColorPickerController.h"

namespace velmora {

/// The salon of a planning's appearance steps: the step's features, tried on the lady or, for any step but
/// "ladyappearance", on her fiance, and bought one by one towards the step's goal. Her look is only tried on here;
/// discarding brings back the look that she came with.
class PartyBeautySalon : public Component {
public:
    static inline Ref<PartyBeautySalon> instance;

    /// A page of the answer: {"items": {"items", "count"}}, with more while this page is below the last. `itemsCount`
    /// is the server's last count, which a page without one leaves as it was.
    static ListPage<AppearancePtr> ParseItemsPage(const Json& answer, bool isBoy, int page, int itemsPerPage,
                                                  int& itemsCount);

    /// Brings the strip of worn features in line with what the model wears.
    void UpdateDragDropCells(const AppearanceMap& repo) { wornStrip->UpdateDragDropCells(repo); }

    PIECE(SalonStage, stage);
    PIECE(WornStrip, wornStrip);
    PROPERTY(int, ItemsPerPage, 15);
    int itemsCount = 0;

    int currentCount = 0;
    int goalCount = 0;
    bool isCompleted = false;

private:
    void OnCreate() override;
    void OnStarted() override;
    const std::string& Step() const;

    void OnStepData(const Json& answer);
    void RequestPage(int page);
    void FillCell(BeautySalonItemCellView& cell, const AppearancePtr& item) const;
    void OnModelLoaded();

    void OnItemClicked(const AppearancePtr& item);
    void LoadItemColors(const HumanAppearance& item);
    void AddWearColor(const Ref<ColorCellView>& colorCell);
    void Wear(const AppearancePtr& item);
    void OnStoreItemClick(AppearanceType type);
    void RemoveStoreItem(AppearanceType type);
    void OnSizeButtonClicked();
    void TweenSizeButton();
    void Deselect();

    void BuyItemRequest();
    void BuyItemRequestDone(const Json& answer, const AppearancePtr& item);
    void OfferWhatIsMissing(const Json& answer, const Price& price);
    void SendBuyItem(const AppearancePtr& item);
    void OnDiscardCurrentAppearanceClicked();
    void ShowCount();
    void OnBackButtonClick();

    PIECE(BrowsingShelf, browsingShelf);
    PIECE(SaveDiscardBar, saveDiscardBar);
    PIECE(SizeBind, sizeToggleBind);
    PIECE(ColorPickerController, colorPicker);
    PIECE(BetweenPosition, colorPickerTweenPosition);
    PIECE(Label, countLabel);
    PIECE(Label, txtStoreTitle);
    PIECE(Button, btnBack);
    PROPERTY(std::string, audioMusic, "");
    PROPERTY(std::string, audioAmbient, "");

    bool isBoy = false;
    PagedList<AppearancePtr> articlesScroller;
    /// The record that she tries on, which the list's cells may have scrolled away from.
    AppearancePtr selectedItem;
    /// The look as it was loaded, which discarding brings back.
    AppearanceMap initialItems;
    /// One purchase at a time: a second tap before the answer would pay for the style twice.
    TapGuard isBuying;
};

} // namespace velmora
