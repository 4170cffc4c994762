/*
 * Runs the wardrobe scene by connecting the events of its parts to each other. Opening fixes the
 * character and the mode, wardrobe or archive, then requests the categories, and the answer fills
 * the shelf. A tap on a garment selects it in `itemList`, and the colour picker, the action
 * buttons and the figure follow from that selection. Changing character or mode writes the choice
 * to static state and opens the scene again through `leavePrompt`; a pet can also be swapped in
 * place when nothing is unsaved or being moved.
 */
#include "avatar/wardrobe/WardrobeAndArchive.h"

#include "avatar/wardrobe/WardrobeAnswers.h"
#include "avatar/wardrobe/WardrobeRoutes.h"
#include "core/net/Answers.h"
#include "core/ports/TutorialPort.h"
#include "core/state/MallEntry.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "engine/render/Sprites.h"
#include "engine/templates/Templates.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "shell/panels/Prompts.h"

namespace velmora {

REGISTER_COMPONENT(WardrobeAndArchive);

void WardrobeAndArchive::OnCreate() {
    instance = this;
    WireShelf();
    WireLook();
    WireSwitching();
    // The counterpart of `OnLoadDone`, which leaves the loading sign on while the strip is still
    // waiting for its buttons.
    categories->onStripShown.Connect(this, [this] { goCategoriesLoading->SetActive(false); });
}

void WardrobeAndArchive::WireShelf() {
    itemList->onClick.Connect(this, &WardrobeAndArchive::OnClickClothItem);
    colorPicker->onColorClick.Connect(this, &WardrobeAndArchive::AddWearColor);
    btnOutside->onClick.Connect(this, &WardrobeAndArchive::OnClickOutside);
    shelf->onListChanged.Connect(this, &WardrobeAndArchive::DropSelection);
    shelf->onListChanged.Connect(browsingSwitchers, &BrowsingSwitchers::Collapse);
    shelf->onFilterOpened.Connect(this, &WardrobeAndArchive::DropSelection);
    goBtnFavourites->onClick.Connect(this, &WardrobeAndArchive::OnClickFavouritesButton);
    favourites->onItemChanged.Connect(this, &WardrobeAndArchive::OnFavouriteChanged);
    archive->onItemMoved.Connect(this, &WardrobeAndArchive::OnItemMoved);
}

void WardrobeAndArchive::WireLook() {
    goBtnSaveCurrentAppearance->onClick.Connect(look, &CurrentLook::Save);
    saveDiscardBar->btnDiscard->onClick.Connect(this, [this] {
        look->Discard();
        DeselectItem();
    });
    look->onChanged.Connect(this, &WardrobeAndArchive::ToggleStateActions);
    look->onSaved.Connect(this, &WardrobeAndArchive::DeselectItem);
    wornColumn->onTakenOff.Connect(this, &WardrobeAndArchive::DeselectItem);
    wornColumn->onSelected.Connect(this, [this](const WearPtr& item) {
        const CategoryItemData* category = categories->Find(item->categoryType);
        // A worn garment may belong to a category that is not listed here or has no items, and
        // then the shelf stays where it is.
        if (category && category->itemCount > 0) shelf->OnCategoryClicked(item->categoryType);
    });
    outfitsPanelController->onToggled.Connect(this, &WardrobeAndArchive::OnOutfitsToggled);
    outfitsPanelController->onMovedItemsOutOfArchive.Connect(shelf, &WardrobeShelf::OnBackToCategoryClicked);
}

void WardrobeAndArchive::WireSwitching() {
    switchers->onChoice.Connect(this, &WardrobeAndArchive::SwitchTo);
    switchers->onOutfits.Connect(outfitsPanelController, &OutfitsPanelController::OnOpenOutfitsPanel);
    switchers->onNoPetClothes.Connect(this, [this] {
        // `goToMall` is read when the event comes, so it may be assigned further down.
        OfferAction(Translate("wardrobe_pet_no_clothes"), "wardrobe_go_to_mall_button", shelf->goToMall);
    });
    shelf->goToMall = {this, &WardrobeAndArchive::GoToMall};
    shelf->returnToWardrobe = {this, &WardrobeAndArchive::ReturnToWardrobe};
    archive->onEmptied.Connect(this, &WardrobeAndArchive::ReturnToWardrobe);
    btnPets->onClick.Connect(this, &WardrobeAndArchive::OpenPetsPopup);
}

// Opening

void WardrobeAndArchive::OnStarted() {
    // Back can lead here from the furniture store, which has no wardrobe.
    if (StaticData.storeType == StoreType::Furniture) StaticData.storeType = StoreType::Lady;
    // Remembered after the correction above, so that `KeepShownCharacter` never restores the
    // furniture store.
    shownCharacter = StaticData.storeType;
    shownPetId = StaticData.selectedPetId;
    leavePrompt.onStay = {this, &WardrobeAndArchive::KeepShownCharacter};
    // The flag is used up by this opening: the next one shows the wardrobe again unless `SwitchTo`
    // or another screen sets it. The shelf and the worn column get the same mode, and in the
    // archive the column is read-only.
    isArchive = shelf->isArchive = wornColumn->isReadOnly = std::exchange(isSwitchedToArchive, false);
    ChangeBackground();
    look->Prepare();
    switchers->Bind(isArchive);
    btnPets->SetActive(IsPetWardrobe());
    archive->goBtnRemoveFromArchive->SetActive(isArchive);

    SoundManager::instance->PlayDefaultMusic();
    GUIManager::instance->TransitionToThisScene();
    GUIManager::instance->SetPerformance(Performance::High);
    browsingShelf->ShowCategories();
    RequestLoad();
    StartIntroduction();
}

void WardrobeAndArchive::RequestLoad() {
    goCategoriesLoading->SetActive(true);
    // An empty answer asks her to reconnect as a lost one does: the wardrobe would stand empty, and a guide over it
    // would wait for her lady for ever.
    WebCom::instance->Request(loadRequest, WardrobeRoute("load"), WardrobeFields({{"isArchive", isArchive}}),
                              [this](const Json& answer) { OnLoadDone(answer); },
                              {.onEnd = {this, [this] { goCategoriesLoading->SetActive(false); }},
                               .onFail = {WebCom::instance, &WebCom::RequestFailedGenericHandler}});
}

// True tells `OnLoadDone` to stop, because a new load is scheduled or reconnecting has been
// offered. False is returned for a usable answer, and also for a refusal once the retries are
// spent: its reason is shown and `OnLoadDone` carries on.
bool WardrobeAndArchive::AsksAgainFor(const Json& answer) {
    if (!IsRefusal(answer) && answer.Has("categoriesData")) {
        loadRetries.OnAnswer();
        return false;
    }
    if (!loadRetries.OnNothing()) {
        // A refused wardrobe tells her the server's reason, where it would otherwise stand empty without a word.
        if (IsRefusal(answer)) {
            ShowMessage(answer);
            return false;
        }
        // The request itself succeeded, so a failure is made up here to reach the same handler
        // that `onFail` uses for a lost connection.
        WebCom::instance->RequestFailedGenericHandler({.isHttpError = true, .error = "No categories - wardrobe load"});
        return true;
    }
    // The end of the request has already put the sign away, so it is shown again to cover the
    // pause before the next load.
    goCategoriesLoading->SetActive(true);
    loadingAgain = StartRoutine(LoadAgain());
    return true;
}

Routine WardrobeAndArchive::LoadAgain() {
    co_await Seconds(AnswerRetries::kPauseSeconds);
    RequestLoad();
}

void WardrobeAndArchive::ChangeBackground() {
    const std::string& person = StaticData.storeType == StoreType::Boy ? boyBackground : ladyBackground;
    backgroundImage->SetSprite(Sprites::Load(IsPetWardrobe() ? petBackground : person));
}

// The introduction needs the feature unlocked and not yet introduced, the lady's wardrobe, and no
// other tutorial in existence.
void WardrobeAndArchive::StartIntroduction() const {
    if (!TutorialData.IsUnlocked("ArchiveAndFavorites") || TutorialData.isWardrobeFavoritesArchiveIntroCompleted)
        return;
    if (StaticData.storeType == StoreType::Lady && !Ports::tutorial->Exists())
        Ports::tutorial->Start(TutorialMainStep::WardrobeFavoritesArchive);
}

void WardrobeAndArchive::OnLoadDone(const Json& answer) {
    // Nothing below may run for an answer that is being asked for again.
    if (AsksAgainFor(answer)) return;
    look->Load(answer);
    wardrobeColorFilter->ShowColors(answer["filterColors"]);
    favourites->maxCountFavouriteItems = answer.TryGetInt("maxFavouriteItemsCount");
    favourites->SetCount(answer.TryGetInt("favouriteItemsCount"));
    shelf->ShowCategories(answer["categoriesData"]);
    // The request's end has put the loading sign away, and the strip may make its buttons in later frames.
    if (categories->IsStripWaiting()) goCategoriesLoading->SetActive(true);
    archive->SetCanEmpty(IsPetWardrobe() ? answer["pet"].TryGetBool("has_clothes") : categories->ItemCount() > 0);
}

// The selected garment

void WardrobeAndArchive::OnClickClothItem(const WearPtr& item) {
    // In the archive the figure's loading does not matter, since nothing is put on there.
    if (archive->IsBusy() || (!isArchive && look->IsLoading())) return;
    // A second tap on the selected garment deselects it. While a tutorial is active it is handled
    // as a fresh selection instead, so the guide keeps its garment.
    if (itemList->IsSelected(item) && !Ports::tutorial->IsActive()) return DeselectItem();

    CloseMenus();
    // Selected before the steps below, because `ShowItemActions` and `AddWearColor` read the
    // garment from `itemList`.
    itemList->Select(item);
    colorPicker->Show(item->availableColors, GameColors::Category::Clothes);
    ShowItemActions();
    if (archive->goBtnRemoveSingleItemFromArchive->IsActive()) itemActionsPop->Replay();
    if (isArchive) return;
    // Tapping a garment also puts it on, in the first colour offered. The archive has returned by
    // now, as `AddWearColor` would answer there with an error popup.
    if (const std::vector<ColorCellView*> colors = colorPicker->Cells(); !colors.empty()) AddWearColor(colors.front());
}

void WardrobeAndArchive::AddWearColor(const Ref<ColorCellView>& colorCell) {
    if (isArchive) return GUIManager::instance->ShowErrorPopup(Translate("wardrobe_archive_cannot_put_on_item"));
    const WearPtr item = itemList->selectedItem;
    // Compares with the tab chosen before this tap, so it has to precede `SelectTab`. A colour
    // that is already on is not put on twice.
    if (!item || colorCell == colorPicker->selectedTab || archive->IsBusy()) return;

    colorPicker->SelectTab(colorCell);
    look->Wear(item, colorCell->data.itemColor);
    wornColumn->Select(item->modelRef);
    Ports::tutorialHooks.onWardrobeItemSelected();
}

void WardrobeAndArchive::OnClickOutside() {
    CloseMenus();
    // With no garment selected, just the mark in the worn column is cleared, and the tutorial hook
    // in `DeselectItem` is not called.
    itemList->selectedItem ? DeselectItem() : wornColumn->Select("");
}

void WardrobeAndArchive::CloseMenus() {
    browsingSwitchers->Collapse();
    wardrobeColorFilter->CloseColorFilter();
}

void WardrobeAndArchive::OnClickFavouritesButton() {
    if (itemList->selectedItem && !archive->IsBusy())
        favourites->Toggle(itemList->selectedItem, shelf->selectedCategoryId);
}

void WardrobeAndArchive::OnFavouriteChanged(const WearPtr& item) {
    itemList->RefreshCells();
    ShowItemActions();
    // The garment leaves the list only when favourites are on show and it has stopped being one;
    // elsewhere the refreshed cells are enough.
    if (!shelf->areFavourites || item->isFavourite || archive->IsBusy()) return;
    itemList->Remove(item);
    // If another garment is selected by now, that selection is kept.
    if (itemList->IsSelected(item)) DropSelection();
}

void WardrobeAndArchive::OnItemMoved(const WearPtr& item) {
    const WearPtr worn = look->WornIn(item->modelRef);
    // Moving a garment to the archive undresses the figure only if that very garment is worn. If
    // the slot holds id 7 and id 9 is moved, 7 stays on.
    if (!isArchive && shelf->InCategory() && worn && worn->id == item->id) look->TakeOff(item->modelRef);
    DeselectItem();
}

// Also tells the tutorial. Changes of the list and the opening of the filter or of the outfits
// panel use `DropSelection`, which does not.
void WardrobeAndArchive::DeselectItem() {
    DropSelection();
    Ports::tutorialHooks.onWardrobeErrorAddedToArchive();
}

void WardrobeAndArchive::DropSelection() {
    itemList->Select(nullptr);
    wornColumn->Select("");
    ShowItemActions();
}

// Works everything out anew from the selection, the mode and the tutorial state, so it can be
// called after any change to them. With no garment selected, all four item buttons are off, the
// colour picker slides away and the shelf's handle returns.
void WardrobeAndArchive::ShowItemActions() {
    const WearPtr& item = itemList->selectedItem;
    const bool canKeep = item && TutorialData.IsUnlocked("ArchiveAndFavorites");
    goBtnFavourites->SetActive(canKeep && !isArchive);
    imgRemoveFromFavouritesIcon->SetActive(item && item->isFavourite);
    archive->goBtnAddToArchive->SetActive(canKeep && !isArchive);
    archive->goBtnRemoveSingleItemFromArchive->SetActive(canKeep && isArchive && !Ports::tutorial->Exists());

    colorPickerTweenPosition->Play(item != nullptr);
    browsingShelf->SetHandleShown(!item);
}

// A screen that asked for another scene chose its character first: the events panel's collections, for one. When
// she stays, every request that follows is still for the one shown here.
void WardrobeAndArchive::KeepShownCharacter() {
    StaticData.storeType = shownCharacter;
    StaticData.selectedPetId = shownPetId;
}

// The look

void WardrobeAndArchive::ToggleStateActions(bool show) {
    // Both follow one flag, so the leave prompt is armed exactly while the save and discard bar is
    // shown.
    saveDiscardBar->SetShown(show);
    leavePrompt.SetArmed(show);
}

void WardrobeAndArchive::OnOutfitsToggled(bool isOpen) {
    CloseMenus();
    DropSelection();
    sceneUIContainer->Play(!isOpen);
    stageTweenPosition->Play(isOpen);
}

// Going elsewhere

void WardrobeAndArchive::SwitchTo(const WardrobeChoice& choice) {
    // The choice is captured by value because this may run after `SwitchTo` has returned. Static
    // state is written here rather than at once, so that staying leaves it alone.
    const auto choose = [choice] {
        StaticData.storeType = choice.character;
        StaticData.selectedPetId = choice.petId;
        isSwitchedToArchive = choice.isArchive;
    };
    leavePrompt.GoTo("Wardrobe", {this, choose});
}

void WardrobeAndArchive::ReturnToWardrobe() {
    // No choice is passed: `OnStarted` has cleared `isSwitchedToArchive`, so the same character's
    // wardrobe opens rather than the archive.
    leavePrompt.GoTo("Wardrobe");
}

void WardrobeAndArchive::GoToMall() {
    const auto choose = [] {
        MallEntry::isCollection = MallEntry::isBoutiqueCollection = false;
        StaticData.streetType = StreetType::Mall;
    };
    leavePrompt.GoTo("MallStore", {this, choose});
}

void WardrobeAndArchive::OpenPetsPopup() {
    // Created on the first opening and then reused, but filled anew each time.
    if (!petsShopList) petsShopList = Templates::Create<PetsShopList>(PetsShopList::kTemplate, node);
    petsShopList->onPetClicked = {this, &WardrobeAndArchive::OnPetClicked};
    petsShopList->SetActive(true);
    petsShopList->PopulatePetsList(isArchive);
    petsShopList->popupController->Show();
}

void WardrobeAndArchive::OnPetClicked(const LadyPetPtr& pet) {
    petsShopList->popupController->Hide();
    // Unsaved changes or a move in progress must not be dropped silently, so the pet is then
    // chosen through `leavePrompt`. Otherwise the figure and the shelf are exchanged without
    // leaving the scene.
    if (look->IsChanged() || archive->IsBusy()) return SwitchTo({StoreType::Pet, pet->petId, isArchive});

    // A tap elsewhere may have chosen another character and then stayed here; what follows is the pet's.
    StaticData.storeType = StoreType::Pet;
    // `shownPetId` changes too, or a later decision to stay would bring back the previous pet.
    // `shownCharacter` needs no change, as the pets button is active only in a pet's wardrobe.
    StaticData.selectedPetId = shownPetId = pet->petId;
    look->LoadPet();
    shelf->OnBackToCategoryClicked();
    // Empties the strip, so that the previous pet's categories are not on offer while the request
    // runs.
    categories->Show({});
    loadRequest.Renew();
    WebCom::instance->Request(loadRequest, WardrobeRoute("categories"), WardrobeFields({{"isArchive", isArchive}}),
                              [this](const Json& answer) { CategoriesRequestDone(answer); });
}

void WardrobeAndArchive::CategoriesRequestDone(const Json& answer) {
    // As with the load, a refusal says why rather than leave the pet's wardrobe empty without a word.
    if (ShowFailure(answer)) return;
    // This answer spells the count `favourite_items_count`, where the load has
    // `favouriteItemsCount`. The limit and the filter's colours are left as the load set them.
    favourites->SetCount(answer.TryGetInt("favourite_items_count"));
    shelf->ShowCategories(answer["categoriesData"]);
    archive->SetCanEmpty(categories->ItemCount() > 0);
}

} // namespace velmora
