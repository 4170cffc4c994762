/*
 * Fetches the player's consumables, shows those of the selected tab as a grid and sends the chosen
 * one to the server to be used. A tap on a cell selects it and fills the footer, whose button
 * leads to the joke, to the offer of a paid opening or straight to `Consume`. The answer brings
 * new stats, rewards and a whole new list, from which the grid is rebuilt. `currentlySelectedItem`
 * ties these steps together, and `isButtonClicked` blocks taps on cells and further consuming
 * while a request is under way.
 */
#include "store/inventory/InventoryController.h"

#include "core/net/WebCom.h"
#include "core/ports/Signals.h"
#include "core/state/EventsData.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/Random.h"
#include "notices/opened_items/EventGiftOpenedItemsPopup.h"
#include "platform/Platform.h"
#include "platform/storage/Preferences.h"
#include "shell/GUIManager.h"
#include "store/inventory/InventoryFooter.h"
#include "store/inventory/InventoryItem.h"
#include "ui_kit/prices/PriceButton.h"
#include "ui_kit/tabs/CutoutTab.h"
#include "ui_kit/tabs/CutoutTabSelection.h"
#include "ui_kit/texts/MarkedName.h"

namespace velmora {
namespace {

constexpr int limitEnergy = 99;
constexpr float kTabFadeSeconds = 0.13f;

constexpr char kAprilFoolsGiftId[] = "243";
constexpr char kJokesKey[] = "AprilFoolsGiftOpenCount";
/// Each joke makes the next this much less likely.
constexpr int kPercentPerJoke = 20;

void AdoptStats(const Json& answer) {
    if (!answer["lady_stats"].IsObject()) return;
    PlayerData.Parse(answer["lady_stats"]);
    GUIManager::instance->PopulateHud();
}

// Both energies have to stand at 99 or more; one full energy is not enough.
bool IsEnergyAtLimit() {
    return PlayerData.beauty_pageant_energy >= limitEnergy && PlayerData.arenaEnergy >= limitEnergy;
}

// Reaches the event's data only while its own scene is the current one.
void UpdateGiftsEventData() {
    if (GUIManager::instance && GUIManager::instance->currentScene == "EventGifts") EventsData.OnInventoryGiftConsume();
}

} // namespace

REGISTER_COMPONENT(InventoryController);

void InventoryController::OnCreate() {
    btnClose->onClick.Connect(this, &InventoryController::CloseInventory);
    footer->goConsumeBtn->onClick.Connect(this, &InventoryController::OnClickConsume);
    consumePrice->onPay.Connect(this, &InventoryController::OnClickConsumeGiftWithPrice);
    for (const Ref<CutoutTab>& tab : inventorySelectTabs)
        tab->node->Get<Button>()->onClick.Connect(this, [this, tab] { OnClickSelectTab(tab); });
}

void InventoryController::OnStarted() {
    // `ShowLoading()` runs while the arguments are built, so the circle is up before the request
    // goes out; only the action it returns waits for the end.
    WebCom::instance->Request(this, "items/get/list", {}, &InventoryController::ShowItems, {.onEnd = ShowLoading()});
    OnClickSelectTab(inventorySelectTabs.front());
}

void InventoryController::OnDisable() {
    // The exchange clears the flag, so several gifts opened in one sitting are reported once, when
    // the panel is disabled.
    if (std::exchange(hasConsumedGift, false)) UpdateGiftsEventData();
}

void InventoryController::CloseInventory() {
    Ports::onHomeNotificationsChanged();
    GUIManager::instance->SetHomeNotifications();
    Close();
}

Action InventoryController::ShowLoading() {
    goLoading->SetActive(true);
    return {this, [this] {
                goLoading->SetActive(false);
                // The items may arrive while the circle is still up, which keeps the empty text
                // hidden, so the text is decided again once the circle is gone.
                UpdateEmptyText();
            }};
}

void InventoryController::ShowItems(const Json& list) {
    // With nothing left, the server's object comes as an empty list.
    if (!list.IsObject() && !list.IsList()) return;
    itemsContainer->DestroyChildren();
    itemsInInventory.clear();
    for (const InventoryItemData& data : InventoryItemData::ParseList(list)) {
        const Ref item = itemsInInventory.emplace_back(Utilities::AddChild(itemsContainer, itemPrefab));
        item->PopulateData(data);
        item->node->Get<Button>()->onClick.Connect(this, [this, item] { OnItemThumbClick(item); });
    }
    // The new cells have not been filtered yet, and a selection made in the old grid must not
    // outlive its cell.
    UpdateSelectedTabContent();
}

void InventoryController::OnClickSelectTab(CutoutTab* inventorySelectTab) {
    // A second tap on the open tab changes nothing and keeps the selected item.
    if (inventorySelectTab == currentlySelectedTab.Get()) return;
    if (currentlySelectedTab) currentlySelectedTab->SelectTab(false, kTabFadeSeconds);
    currentlySelectedTab = inventorySelectTab;
    currentlySelectedTab->SelectTab(true, kTabFadeSeconds);
    selection->MoveTabSelection(currentlySelectedTab->node);
    UpdateSelectedTabContent();
}

// Reads the selected tab without a check, so one must have been chosen before this runs. The
// selection is dropped with each change of tab or list, since its cell may now be hidden.
void InventoryController::UpdateSelectedTabContent() {
    for (const Ref<InventoryItem>& item : itemsInInventory)
        item->SetActive(item->itemData.IsInTab(currentlySelectedTab->type));
    UpdateEmptyText();
    DeselectCurrentItemAndHideFooter();
}

void InventoryController::UpdateEmptyText() {
    const bool hasItems = std::ranges::any_of(itemsInInventory, [](const auto& item) { return item->IsActive(); });
    goNoItemsText->SetActive(!hasItems && !goLoading->IsActive());
}

void InventoryController::OnItemThumbClick(InventoryItem* item) {
    if (isButtonClicked) return;
    // Tapping the selected cell again closes the footer instead of filling it anew.
    if (item == currentlySelectedItem.Get()) return DeselectCurrentItemAndHideFooter();
    if (currentlySelectedItem) currentlySelectedItem->ToggleSelection(false);
    currentlySelectedItem = item;
    item->ToggleSelection(true);
    footer->Show(item->itemData);
}

void InventoryController::DeselectCurrentItemAndHideFooter() {
    // With nothing selected only the footer is hidden, so callers need not check first.
    if (const Ref item = std::exchange(currentlySelectedItem, nullptr)) item->ToggleSelection(false);
    footer->Hide();
}

void InventoryController::OnClickConsume() {
    if (isButtonClicked || !currentlySelectedItem) return;
    const InventoryItemData& item = currentlySelectedItem->itemData;
    // Comes before the price is looked at, so the joke gift can play its trick without an offer or
    // a request.
    if (PlayAprilFoolsJoke(item)) return;
    item.consumePrice != 0 ? OfferEarlyOpening(item) : Consume(false);
}

bool InventoryController::PlayAprilFoolsJoke(const InventoryItemData& item) {
    if (item.itemId != kAprilFoolsGiftId) return false;
    Preferences& preferences = Platform::Current().preferences;
    const int jokes = preferences.GetInt(kJokesKey);
    // The joke plays only when the roll exceeds 20 for each earlier joke. After two jokes the roll
    // must be above 40; after five the bar is 100, which a roll of up to 100 cannot pass, and the
    // gift opens normally.
    if (kPercentPerJoke * jokes >= Random::Range(0, 101)) return false;

    preferences.SetInt(kJokesKey, jokes + 1);
    // Built in the shape of the server's rewards, so the usual popup can show the gift as its own
    // content.
    const Json itself = Json::Object{
        {"type", static_cast<int>(EventGiftOpenedItemThumbView::OpenedItemType::RandomItem)},
        {"tooltip", item.tooltipText},
        {"item", Json::Object{{"thumb", "img/thumbs/items/item-243.png"}, {"amount", item.itemsAmount}}},
    };
    openedItemsPopup->Open(Json::Object{{"1", itself}});
    return true;
}

void InventoryController::OfferEarlyOpening(const InventoryItemData& item) {
    const std::string date = Coloured("#ff0084", item.freeConsumeDate);
    Translation::SetText(consumeDescription, Translate("event_gift_consumeorwait", date));
    consumePrice->Show({Resource::Diamonds, item.consumePrice});
    consumePopup->Show();
}

void InventoryController::OnClickConsumeGiftWithPrice() {
    consumePopup->Hide();
    // Checked again because the selection may have gone, or a request begun, while the popup was
    // open.
    if (!isButtonClicked && currentlySelectedItem) Consume(true);
}

void InventoryController::Consume(bool isPaid) {
    const InventoryItemData& item = currentlySelectedItem->itemData;
    PostFields fields{{"item_id", item.itemId}};
    if (isPaid) fields.Add("price", "1");

    // The gifts event must hear of an opened gift, even when the panel has closed meanwhile.
    const auto onAnswer = [panel = Ref(this),
                           isGift = item.type == InventoryItemData::Type::EventGift](const Json& answer) {
        // A living panel only notes the gift and leaves the report to `OnDisable`; once the panel
        // is gone nothing else would make it, so it is made here.
        if (panel) {
            panel->hasConsumedGift |= isGift;
            panel->OnConsumeRequestDone(answer);
        } else if (isGift) {
            UpdateGiftsEventData();
        }
    };
    // Belongs to `GUIManager` and not to the panel, so that the answer is still handled after the
    // panel has closed.
    WebCom::instance->Request(GUIManager::instance, "items/consume", fields, onAnswer,
                              {.holding = isButtonClicked, .onEnd = ShowLoading()});
}

void InventoryController::OnConsumeRequestDone(const Json& answer) {
    if (IsAccepted(answer)) {
        AdoptStats(answer);
        if (answer["rewards"].Size() > 0) openedItemsPopup->Open(answer["rewards"], answer["warning_messages"]);
    } else {
        // "2": one of the energies was full.
        if (answer.TryGetString("status") == "2" && !IsEnergyAtLimit()) AdoptStats(answer);
        NotifyMessage(answer);
    }
    // Done before the grid is rebuilt, while the selected cell still exists. It also closes the
    // footer when the answer holds no usable list and `ShowItems` returns early.
    DeselectCurrentItemAndHideFooter();
    ShowItems(answer["items_list"]);
}

} // namespace velmora
