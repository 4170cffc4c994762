#pragma once

#include <vector>

#include "core/net/TapGuard.h"
#include "store/inventory/InventoryItemData.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

class CutoutTab;
class CutoutTabSelection;
class EventGiftOpenedItemsPopup;
class InventoryFooter;
class InventoryItem;
class Label;
class PopupController;
class PriceButton;

/// The panel of the player's consumables, where she uses energy packs and boosters and opens gifts.
class InventoryController : public PanelController {
public:
    void CloseInventory();

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnDisable() override;

    void ShowItems(const Json& list);
    void OnClickSelectTab(CutoutTab* inventorySelectTab);
    void UpdateSelectedTabContent();
    void UpdateEmptyText();
    void OnItemThumbClick(InventoryItem* item);
    void DeselectCurrentItemAndHideFooter();

    void OnClickConsume();
    /// True when the joke gift has been "opened", only to hold itself again.
    bool PlayAprilFoolsJoke(const InventoryItemData& item);
    void OfferEarlyOpening(const InventoryItemData& item);
    void OnClickConsumeGiftWithPrice();
    void Consume(bool isPaid);
    void OnConsumeRequestDone(const Json& answer);
    /// Returns what hides the circle again.
    Action ShowLoading();

    PIECES(CutoutTab, inventorySelectTabs);
    PIECE(CutoutTabSelection, selection);
    PIECE(Node, itemsContainer);
    PIECE(InventoryItem, itemPrefab);
    PIECE(Node, goNoItemsText);
    PIECE(Node, goLoading);
    PIECE(InventoryFooter, footer);
    PIECE(EventGiftOpenedItemsPopup, openedItemsPopup);
    PIECE(PopupController, consumePopup);
    PIECE(Label, consumeDescription);
    PIECE(PriceButton, consumePrice);

    std::vector<Ref<InventoryItem>> itemsInInventory;
    Ref<CutoutTab> currentlySelectedTab;
    Ref<InventoryItem> currentlySelectedItem;
    bool hasConsumedGift = false;
    TapGuard isButtonClicked;
};

} // namespace velmora
