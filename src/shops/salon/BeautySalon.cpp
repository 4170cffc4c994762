#include "shops/salon/BeautySalon.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/GameColors.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "shops/salon/rules/SalonRules.h"
#include "ui_kit/pickers/ColorCellView.h"

namespace velmora {

namespace {

bool HasSizes(const HumanAppearance& item) {
    const AppearanceType type = item.appearanceType;
    return item.sizeAvailable == 2 && (type == AppearanceType::Eyes || type == AppearanceType::Lips);
}

} // namespace

struct BeautySalon::Routes {
    const char* scene;
    const char* items;
    const char* unlock;
    const char* save;
};

REGISTER_COMPONENT(BeautySalon);

void BeautySalon::OnCreate() {
    instance = this;
    isBoy = StaticData.storeType == StoreType::Boy;
    // Back may lead here from a pet's or a furniture store.
    if (!isBoy) StaticData.storeType = StoreType::Lady;

    shelf->stage = stage;
    shelf->onCategoryClick.Connect(this, &BeautySalon::OnCategoryClicked);
    shelf->onCategoryLoaded.Connect(this,
                                    [this](AppearanceType type) { wornStrip->SetLastSelectedCategoryItem(type); });
    shelf->onItemClick.Connect(this, &BeautySalon::OnAddWearItemClicked);
    browsingShelf->onBackClick.Connect(this, &BeautySalon::OnBackToCategoryClicked);
    wornStrip->onClick.Connect(this, &BeautySalon::OnSideThumbClicked);
    wornStrip->onRemoveClick.Connect(this, &BeautySalon::RemoveStoreItem);
    colorPicker->onColorClick.Connect(this, &BeautySalon::AddWearColor);
    sizeToggleBind->button->onClick.Connect(this, &BeautySalon::OnSizeButtonClicked);
    goBtnSaveAppearance->onClick.Connect(this, &BeautySalon::OnSaveCurrentAppearance);
    saveDiscardBar->btnDiscard->onClick.Connect(this, &BeautySalon::OnDiscardCurrentAppearanceClicked);
    browsingSwitchers->onCharacter.Connect(this, &BeautySalon::OnSwitchCharacterClicked);
    browsingSwitchers->onStore.Connect(this, [](const std::string&) { GUIManager::instance->OnEventsClick(); });
}

void BeautySalon::OnStarted() {
    stage->Prepare(isBoy);
    browsingShelf->ShowCategories();
    goCategoriesLoading->SetActive(true);
    WebCom::instance->Request(this, RoutesOfPerson().scene, {}, &BeautySalon::GetBeautySalonDataDone,
                              {.onEnd = {this, [this] { goCategoriesLoading->SetActive(false); }}});
    GUIManager::instance->TransitionToThisScene();
    GUIManager::instance->SetPerformance(Performance::High);
    SoundManager::instance->StartMusic(audioMusic);
    SoundManager::instance->StartAmbient(audioAmbient, false);
}

const BeautySalon::Routes& BeautySalon::RoutesOfPerson() const {
    static constexpr Routes lady{"appearance/beautysalon/scene", "appearance/get/items", "appearance/unlock",
                                 "beautysalon/save"};
    static constexpr Routes boy{"beautysalon/boyfriend/scene", "appearance/boyfriend/get/items",
                                "appearance/boyfriend/unlock", "beautysalon/boyfriend/save"};
    return isBoy ? boy : lady;
}

void BeautySalon::GetBeautySalonDataDone(const Json& answer) {
    if (!answer.IsObject()) return;
    shelf->SetCategories(SalonCategories::Parse(answer, isBoy), RoutesOfPerson().items);
    if (!answer.Has("model_appearance")) return;
    // While she is drawn the stage shows its own sign; the categories' would turn over one of them.
    stage->Load(answer["model_appearance"], {this, &BeautySalon::OnModelLoaded});
}

void BeautySalon::OnModelLoaded() {
    initialAppearanceItems = CopyOfLook(stage->Look());
    wornStrip->UpdateDragDropCells(stage->Look());
    shelf->ShowCategories();
}

void BeautySalon::OnSwitchCharacterClicked(StoreType character) {
    leavePrompt.GoTo("BeautySalon", {this, [character] { StaticData.storeType = character; }});
}

// Browsing

void BeautySalon::OnCategoryClicked(AppearanceType mainType) {
    if (IsWaiting()) return;
    stage->TweenZoomToHead(mainType);
    shelf->CurrentItemsByCategoryRequest(mainType, false);
}

void BeautySalon::OnBackToCategoryClicked() {
    if (AsksToUnlockFirst() || shelf->IsLoading()) return;
    ShowWholeFigure();
    shelf->ShowCategories();
}

void BeautySalon::OnSideThumbClicked(AppearanceType type) {
    if (AsksToUnlockFirst() || IsWaiting()) return;
    if (wornStrip->IsSelected(type)) return OnBackToCategoryClicked();

    wornStrip->Select(type);
    if (!IsSameItem(shelf->selectedItem, stage->Worn(type))) Select(nullptr, false);
    const AppearanceType mainType = shelf->MainTypeOf(type);
    if (mainType != AppearanceType::None) OnCategoryClicked(mainType);
}

bool BeautySalon::AsksToUnlockFirst() const {
    if (specialItem) GUIManager::instance->ShowErrorPopup(Translate("beautysalon_discard_or_unlock_message"));
    return specialItem != nullptr;
}

void BeautySalon::ShowWholeFigure() {
    Select(nullptr, false);
    stage->TweenZoomToHead(AppearanceType::None);
    wornStrip->DeselectLastSelectedCategoryItem();
}

// Trying on

void BeautySalon::OnAddWearItemClicked(const AppearancePtr& item) {
    if (!CanChangeLook()) return;
    browsingShelf->draggablePanel->OnClosePanel();
    if (!IsSameItem(item, stage->Worn(item->appearanceType))) return OnItemClicked(item);

    // What she already wears only shows or hides its options.
    const bool wasActive = shelf->isSelectionActive && IsSameItem(item, shelf->selectedItem);
    Select(item, !wasActive);
}

void BeautySalon::OnItemClicked(const AppearancePtr& item) {
    const AppearanceType type = item->appearanceType;
    const std::vector<ItemColor> colors = OfferedColors(*item, shelf->selectedAppearanceType, stage->Look());
    if (!colors.empty()) item->SetSelectedColor(colors.front());
    if (!isBoy && HasSizes(*item)) stage->SetSmallSize(type, false);
    item->isNew = false;

    Wear(item);
    Select(item, true);
    SetSpecialItem(NeedsUnlock(*item) ? item : nullptr);
    stage->TweenZoomToHead(type);
    wornStrip->SetLastSelectedCategoryItem(type);
}

void BeautySalon::AddWearColor(const Ref<ColorCellView>& colorCell) {
    // The strip still takes taps while it slides away.
    if (!CanChangeLook() || !shelf->isSelectionActive || colorCell == colorPicker->selectedTab) return;
    colorPicker->SelectTab(colorCell);
    shelf->selectedItem->SetSelectedColor(colorCell->data.itemColor);
    Wear(shelf->selectedItem);
}

void BeautySalon::OnSizeButtonClicked() {
    if (!CanChangeLook()) return;
    const AppearanceType type = shelf->selectedItem->appearanceType;
    sizeToggleBind->SwitchSize();
    stage->SetSmallSize(type, sizeToggleBind->IsSmallSize());
    Wear(stage->Worn(type));
}

void BeautySalon::RemoveStoreItem(AppearanceType type) {
    if (!CanChangeLook()) return;
    stage->Remove(type);
    // The bill goes with the locked style that she no longer wears, also when the list shows another item: it would
    // otherwise ask her to pay for, or discard, a style that is gone.
    if (specialItem && specialItem->appearanceType == type) SetSpecialItem(nullptr);

    const bool wasSelected = shelf->selectedItem && shelf->selectedItem->appearanceType == type;
    wasSelected ? Select(nullptr, false) : shelf->SetSelection(shelf->selectedItem, shelf->isSelectionActive);
    OnLookChanged();
}

void BeautySalon::Wear(const AppearancePtr& item) {
    if (Ports::tutorial->IsScripted()) TutorialData.isBeautySalonLadyItemSelected = true;
    stage->Wear(item);
    OnLookChanged();
}

// Every change arms the question on leaving, a removal from the strip too: its bar offers a save, and leaving without
// a word would lose it.
void BeautySalon::OnLookChanged() {
    wornStrip->UpdateDragDropCells(stage->Look());
    SetUnsaved(true);
}

// The selected item's options

void BeautySalon::Select(const AppearancePtr& item, bool isActive) {
    shelf->SetSelection(item, isActive);
    const bool offersColors = isActive && item->availableColors.size() > 1;
    if (offersColors) LoadItemColors(*item);
    colorPickerTweenPosition->Play(offersColors);
    browsingShelf->SetHandleShown(!offersColors);
    TweenSizeButton();
}

void BeautySalon::LoadItemColors(const HumanAppearance& item) {
    colorPicker->Clear();
    for (const ItemColor& color : OfferedColors(item, shelf->selectedAppearanceType, stage->Look()))
        colorPicker->Add({.itemColor = color, .color = GameColors::GetAt(EnumName(item.appearanceType), color.id)});
    colorPicker->Reposition();
    colorPicker->SelectTab(colorPicker->Find(stage->Worn(item.appearanceType)->selectedColor.id));
}

// New eyes or lips keep the size that she chose, so the toggle tells the size that is drawn. Set back to the big
// size under a toggle left as it was, they would show one size and draw the other.
void BeautySalon::TweenSizeButton() {
    const AppearancePtr& item = shelf->selectedItem;
    const bool isShown = !isBoy && item && HasSizes(*item);
    sizeToggleBind->SetActive(isShown);
    if (!isShown) return;
    sizeToggleBind->Bind(item->appearanceType == AppearanceType::Eyes);
    sizeToggleBind->SetSmallSize(stage->HasSmallSize(item->appearanceType));
}

void BeautySalon::SetSpecialItem(AppearancePtr item) {
    specialItem = std::move(item);
    specialItem ? saveDiscardBar->ShowBill(specialItem->GetPrice()) : saveDiscardBar->HideBill();
}

// Unlocking, saving and discarding

void BeautySalon::OnSaveCurrentAppearance() {
    if (IsWaiting()) return;
    // The style stays locked until an unlock succeeds, so that a refused one is never saved with the look.
    if (specialItem) return BuyItemRequest(specialItem);
    WebCom::instance->Request(this, RoutesOfPerson().save, SaveFields(stage->Look(), isBoy),
                              &BeautySalon::OnSaveCurrentItemsRequestDone, {.holding = isSaveClicked});
}

void BeautySalon::BuyItemRequest(const AppearancePtr& item) {
    // Without the money the bar stays, and with it the discard: otherwise only trying on another style would free her
    // of the one that she cannot pay for.
    if (const int missing = item->GetPrice().Missing()) return GUIManager::instance->ShowNotEnoughtDiamonds(missing);

    AnalyticsManager::LogBeautySalonBuyItem(std::string(EnumName(item->appearanceType)), item->num);
    WebCom::instance->Request(this, RoutesOfPerson().unlock, {{"type", item->appearanceType}, {"num", item->num}},
                              [this, item](const Json& answer) { BuyItemRequestDone(answer, *item); },
                              {.holding = isSaveClicked});
}

// The look is still to be saved after this.
void BeautySalon::BuyItemRequestDone(const Json& answer, HumanAppearance& item) {
    // A "0" without a message is a refusal too, and so is an answer that is no record: counting either as bought
    // would give her a style that was never sold to her.
    if (ShowFailure(answer)) return;

    item.price = 0;
    item.currencyType = Resource::None;
    SetSpecialItem(nullptr);
    GUIManager::instance->UpdatePlayerResources();
    shelf->CurrentItemsByCategoryRequest(shelf->selectedAppearanceType, true);
}

void BeautySalon::OnSaveCurrentItemsRequestDone(const Json& answer) {
    // A refused save leaves the look unsaved, and with it the bar and the question on leaving: hiding them would let
    // her lose the look without being asked.
    if (ShowRefusal(answer)) return;

    GUIManager::instance->UpdatePlayerResources();
    ReadIfPresent(answer, "lady_image_url", PlayerData.lady_image_url);
    ReadIfPresent(answer, "boyfriend_image_url", PlayerData.boy_image_url);
    initialAppearanceItems = CopyOfLook(stage->Look());
    SetUnsaved(false);
    // The save pays for the styles priced in dollars that she wears.
    shelf->MarkWornAsOwned();

    if (!TutorialData.isEnabled) return;
    TutorialData.isBeautySalonOnSaveAppearanceClicked = true;
    AnalyticsManager::LogTutorialEvent("BeautySalon_Save");
}

void BeautySalon::OnDiscardCurrentAppearanceClicked() {
    if (IsWaiting() || !stage->CanRestore()) return;

    StaticData.isAppearanceDataDirty = true;
    stage->Restore(CopyOfLook(initialAppearanceItems));
    wornStrip->UpdateDragDropCells(stage->Look());
    SetSpecialItem(nullptr);
    SetUnsaved(false);
    ShowWholeFigure();
}

void BeautySalon::SetUnsaved(bool isUnsaved) {
    saveDiscardBar->SetShown(isUnsaved);
    leavePrompt.SetArmed(isUnsaved);
}

} // namespace velmora
