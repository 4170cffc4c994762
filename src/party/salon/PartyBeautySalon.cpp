/*
 * Runs the salon scene of one planning step: features are listed page by page, tried on the
 * stage's model and bought one at a time towards the step's goal. OnCreate settles whose salon it
 * is and connects the controls, then OnStarted asks for the step's numbers, the model and the
 * list. A tapped feature becomes selectedItem and goes on through Wear, which changes the model
 * and the worn strip together. Buying sends the selected record, and its answer moves the count
 * and takes the record off the list. Deselect puts away everything that belongs to the selection.
 */
#include "party/salon/PartyBeautySalon.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PartyHandOver.h"
#include "core/state/StaticData.h"
#include "core/text/GameColors.h"
#include "core/text/Translation.h"
#include "party/stores/PlanningStepFinished.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "shops/salon/rules/SalonRules.h"
#include "ui_kit/pickers/ColorCellView.h"

namespace velmora {
namespace {

constexpr char kLadyStep[] = "ladyappearance";

// Both conditions must hold: lips with any sizeAvailable other than 2 get no size button, nor does
// any other type of feature.
bool HasSizes(const HumanAppearance& item) {
    const AppearanceType type = item.appearanceType;
    return item.sizeAvailable == 2 && (type == AppearanceType::Eyes || type == AppearanceType::Lips);
}

// The lock follows the currency alone, not her level or balance: a style priced in dollars shows
// none.
bool IsLocked(const ItemBase& item) {
    return item.currencyType == Resource::Emeralds || item.currencyType == Resource::Diamonds;
}

} // namespace

REGISTER_COMPONENT(PartyBeautySalon);

ListPage<AppearancePtr> PartyBeautySalon::ParseItemsPage(const Json& answer, bool isBoy, int page, int itemsPerPage,
                                                         int& itemsCount) {
    ListPage<AppearancePtr> result;
    const Json& items = answer["items"];
    if (items.IsObject()) {
        for (const Json& record : items["items"].Items()) {
            const auto item = std::make_shared<HumanAppearance>(record, true);
            // The lady's features are listed with the fiance's pictures' folder.
            if (!isBoy) item->thumbUrl = Replace(item->thumbUrl, "/boyfriend", "");
            result.records.push_back(item);
        }
        if (items.Has("count")) itemsCount = items.TryGetInt("count");
    }
    // A page that came without its items does not end the list: the next one is asked for as she scrolls on.
    const int pagesCount = itemsPerPage > 0 ? (itemsCount + itemsPerPage - 1) / itemsPerPage : 0;
    // The number of pages is rounded up: 31 items at 15 a page make (31 + 14) / 15 = 3 pages, so
    // page 2 has more and page 3 is the last. A page size of zero gives no pages instead of a
    // division by zero.
    result.hasMore = page < pagesCount;
    return result;
}

void PartyBeautySalon::OnCreate() {
    instance = this;
    // Settled before anything is requested, since the routes, the thumbnails' addresses, the title
    // and the model all depend on it.
    isBoy = Step() != kLadyStep;
    StaticData.storeType = isBoy ? StoreType::Boy : StoreType::Lady;

    articlesScroller.Initiate<BeautySalonItemCellView>(
        browsingShelf->itemsList, [this](BeautySalonItemCellView& cell, AppearancePtr& item) { FillCell(cell, item); });
    articlesScroller.onClick.Connect(this, &PartyBeautySalon::OnItemClicked);
    browsingShelf->ShowItems(Translate("planning_salon_items"), false);
    browsingShelf->SetHandleShown(false);
    wornStrip->onClick.Connect(this, &PartyBeautySalon::OnStoreItemClick);
    wornStrip->onRemoveClick.Connect(this, &PartyBeautySalon::RemoveStoreItem);
    colorPicker->onColorClick.Connect(this, &PartyBeautySalon::AddWearColor);
    sizeToggleBind->button->onClick.Connect(this, &PartyBeautySalon::OnSizeButtonClicked);
    saveDiscardBar->goBtnSaveAppearance->onClick.Connect(this, &PartyBeautySalon::BuyItemRequest);
    saveDiscardBar->btnDiscard->onClick.Connect(this, &PartyBeautySalon::OnDiscardCurrentAppearanceClicked);
    btnBack->onClick.Connect(this, &PartyBeautySalon::OnBackButtonClick);
    txtStoreTitle->SetText(Translate(isBoy ? "planning_salon_title_fiance" : "planning_salon_title_lady"));
    // Catches any departure to PartyCenter that GUIManager announces, not only the one through
    // btnBack, whose handler sets the same flag itself.
    GUIManager::instance->onLeavingScene.Connect(this, [](const std::string& scene) {
        if (scene == "PartyCenter") PartyHandOver.openPlanningOnLoad = true;
    });
}

void PartyBeautySalon::OnStarted() {
    WebCom::instance->Request(this, "party/planning/get/step/data", {{"step", Step()}}, &PartyBeautySalon::OnStepData);
    stage->Prepare(isBoy);
    stage->LoadOwn({this, &PartyBeautySalon::OnModelLoaded});
    GUIManager::instance->TransitionToThisScene();
    articlesScroller.Load({this, &PartyBeautySalon::RequestPage});
    SoundManager::instance->StartMusic(audioMusic);
    SoundManager::instance->StartAmbient(audioAmbient, false);
}

// Read from the hand-over record at each call, while isBoy is taken from it once. The two agree
// only as long as the record keeps its step while this scene is open.
const std::string& PartyBeautySalon::Step() const {
    return PartyHandOver.PartyBeautySalon.PartyPlanningStep;
}

void PartyBeautySalon::OnStepData(const Json& answer) {
    if (!answer.IsObject()) return;
    // The present value is the default, so an answer without "completed" leaves the flag as it
    // was. A step that is already completed does not announce its end again after a purchase.
    isCompleted = answer.TryGetBool("completed", isCompleted);
    if (const Json& data = answer["data"]; data.IsObject()) {
        goalCount = data.TryGetInt("goal");
        currentCount = data.TryGetInt("unlockedAppearances");
    }
    if (answer.Has("step")) ShowCount();
}

void PartyBeautySalon::RequestPage(int page) {
    const char* route = isBoy ? "party/planning/fianceappearance/get/items" : "party/planning/ladyappearance/get/items";
    // itemsCount goes in by reference and lasts from page to page: if page 2 brought a count and
    // page 3 brings none, page 3 is judged by the count of page 2.
    articlesScroller.Request(route, {{"step", Step()}, {"page", page}}, [this, page](const Json& answer) {
        return ParseItemsPage(answer, isBoy, page, ItemsPerPage, itemsCount);
    });
}

void PartyBeautySalon::FillCell(BeautySalonItemCellView& cell, const AppearancePtr& item) const {
    cell.Bind(item);
    const auto& items = articlesScroller.data;
    // Named after the record's index in the whole list, not the cell's place on the screen: the
    // eighth record gives "7".
    cell.node->name = std::to_string(std::ranges::find(items, item) - items.begin());
    if (cell.lockedItem) cell.lockedItem->SetActive(IsLocked(*item));
    if (item == selectedItem) cell.SelectThumb(true);
}

void PartyBeautySalon::OnModelLoaded() {
    // Every feature tried on changes the stage's look, so discarding needs a copy taken before the
    // first of them.
    initialItems = CopyOfLook(stage->Look());
    UpdateDragDropCells(stage->Look());
}

// Trying on

void PartyBeautySalon::OnItemClicked(const AppearancePtr& item) {
    if (stage->IsBusy()) return;
    // Set before the reload, because FillCell marks the cell whose record equals selectedItem.
    selectedItem = item;
    articlesScroller.ReloadData();
    const std::vector<ItemColor> colors = OfferedColors(*item, item->appearanceType, stage->Look());
    // The colour has to be chosen before LoadItemColors, which selects the tab by the record's
    // selectedColor, and before Wear. A record with no colours on offer keeps the one it has.
    if (!colors.empty()) item->SetSelectedColor(colors.front());
    // Each newly tapped pair of eyes or lips starts in the larger size. This comes before
    // TweenSizeButton, which reads the size back from the stage.
    if (!isBoy && HasSizes(*item)) stage->SetSmallSize(item->appearanceType, false);
    LoadItemColors(*item);
    Wear(item);
    saveDiscardBar->ShowBill(item->GetPrice());
    saveDiscardBar->SetShown(true);
    stage->TweenZoomToHead(item->appearanceType);
    wornStrip->SetLastSelectedCategoryItem(item->appearanceType);
    TweenSizeButton();
}

void PartyBeautySalon::LoadItemColors(const HumanAppearance& item) {
    colorPicker->Clear();
    const bool offersColors = item.availableColors.size() > 1;
    // The picker comes out only for two colours or more. With fewer it has been emptied and is put
    // away.
    colorPickerTweenPosition->Play(offersColors);
    if (!offersColors) return;
    for (const ItemColor& color : OfferedColors(item, item.appearanceType, stage->Look()))
        colorPicker->Add({.itemColor = color, .color = GameColors::GetAt(EnumName(item.appearanceType), color.id)});
    colorPicker->Reposition();
    colorPicker->SelectTab(colorPicker->Find(item.selectedColor.id));
}

void PartyBeautySalon::AddWearColor(const Ref<ColorCellView>& colorCell) {
    if (!selectedItem || stage->IsBusy() || colorCell == colorPicker->selectedTab) return;
    colorPicker->SelectTab(colorCell);
    // The colour is written to the list's own record, so the record keeps it when she moves on to
    // another feature.
    selectedItem->SetSelectedColor(colorCell->data.itemColor);
    Wear(selectedItem);
}

void PartyBeautySalon::Wear(const AppearancePtr& item) {
    stage->Wear(item);
    UpdateDragDropCells(stage->Look());
}

void PartyBeautySalon::OnStoreItemClick(AppearanceType type) {
    wornStrip->Select(type);
    stage->TweenZoomToHead(type);
}

void PartyBeautySalon::RemoveStoreItem(AppearanceType type) {
    if (stage->IsBusy()) return;
    stage->Remove(type);
    // Taking off a feature of another type leaves the selection alone: with hair selected,
    // removing the lips keeps the hair's colours and bill on show.
    if (selectedItem && selectedItem->appearanceType == type) Deselect();
    UpdateDragDropCells(stage->Look());
}

void PartyBeautySalon::OnSizeButtonClicked() {
    if (!selectedItem || stage->IsBusy()) return;
    const AppearanceType type = selectedItem->appearanceType;
    sizeToggleBind->SwitchSize();
    stage->SetSmallSize(type, sizeToggleBind->IsSmallSize());
    // The size is held by the stage for the type, and the worn feature is put on again after it
    // changes. With nothing of that type worn, only the setting changes.
    if (const AppearancePtr worn = stage->Worn(type)) Wear(worn);
}

// Must run after each change of selectedItem, from which it decides whether the button shows at
// all.
void PartyBeautySalon::TweenSizeButton() {
    const bool isShown = !isBoy && selectedItem && HasSizes(*selectedItem);
    sizeToggleBind->SetActive(isShown);
    if (!isShown) return;
    // HasSizes lets only eyes and lips through, so false here means lips.
    sizeToggleBind->Bind(selectedItem->appearanceType == AppearanceType::Eyes);
    sizeToggleBind->SetSmallSize(stage->HasSmallSize(selectedItem->appearanceType));
}

// Ends the selection but takes nothing off the model. selectedItem is cleared first, since both
// the reload and TweenSizeButton read it.
void PartyBeautySalon::Deselect() {
    selectedItem = nullptr;
    articlesScroller.ReloadData();
    colorPickerTweenPosition->Play(false);
    saveDiscardBar->SetShown(false);
    TweenSizeButton();
    stage->TweenZoomToHead(AppearanceType::None);
}

// Buying, for the step

void PartyBeautySalon::BuyItemRequest() {
    if (!selectedItem || isBuying) return;
    const AppearancePtr item = selectedItem;
    // The server alone refuses a style that she cannot pay for; its refusal offers what she lacks.
    SendBuyItem(item);
}

void PartyBeautySalon::SendBuyItem(const AppearancePtr& item) {
    if (isBuying) return;
    // Logged when the request is sent, so purchases that the server then refuses are logged too.
    AnalyticsManager::LogBeautySalonBuyItem(std::string(EnumName(item->appearanceType)), item->num);
    const char* route = isBoy ? "party/planning/fianceappearance/buy/item" : "party/planning/ladyappearance/buy/item";
    // The callback shares ownership of the record, which therefore outlives a new selection or a
    // reloaded list. isBuying is handed over as the guard to hold, and the checks above test it.
    WebCom::instance->Request(this, route, {{"step", Step()}, {"id", item->id}},
                              [this, item](const Json& answer) { BuyItemRequestDone(answer, item); },
                              {.holding = isBuying, .refreshesBalances = true});
}

// The answer is about the item that she bought, whichever she looks at now.
void PartyBeautySalon::BuyItemRequestDone(const Json& answer, const AppearancePtr& item) {
    if (!answer.IsObject() || !answer.Has("status")) return;
    if (IsRefusal(answer)) {
        OfferWhatIsMissing(answer, item->GetPrice());
        // After a refusal the bar goes, but the feature stays selected and on the model.
        if (item == selectedItem) saveDiscardBar->SetShown(false);
        return;
    }

    ++currentCount;
    ShowCount();
    // The exchange runs only once the goal is reached, and lets the message through a single time.
    // With a goal of 3, the third purchase shows it and a fourth only makes the count "4/3".
    if (currentCount >= goalCount && !std::exchange(isCompleted, true)) PlanningStepFinished::Show(*node);
    GUIManager::instance->ShowErrorPopup(Translate("planning_buy_appearance_item"));
    std::erase(articlesScroller.data, item);
    articlesScroller.ReloadData();
    if (item == selectedItem) Deselect();
}

// Her own balances tell which panel fits. Missing emeralds are made up with diamonds, so it is the diamonds that she
// lacks. A refusal that her balances do not explain is the server's own, and its message says why.
void PartyBeautySalon::OfferWhatIsMissing(const Json& answer, const Price& price) {
    const int missing = price.Missing();
    if (missing <= 0) return ShowMessage(answer);
    if (price.currency == Resource::Dollars) return GUIManager::instance->ShowNotEnoughtDollars(missing);
    GUIManager::instance->ShowNotEnoughtDiamonds(missing);
}

void PartyBeautySalon::OnDiscardCurrentAppearanceClicked() {
    if (!stage->CanRestore()) return;
    // The stage gets a copy, so that features tried on later cannot alter initialItems and she can
    // discard again.
    stage->Restore(CopyOfLook(initialItems));
    UpdateDragDropCells(stage->Look());
    Deselect();
}

void PartyBeautySalon::ShowCount() {
    countLabel->SetText(fmt::format("{}/{}", currentCount, goalCount));
}

void PartyBeautySalon::OnBackButtonClick() {
    PartyHandOver.openPlanningOnLoad = true;
    GUIManager::instance->TransitionToNextScene("PartyCenter");
}

} // namespace velmora
