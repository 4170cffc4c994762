/*
 * Runs the switch between the lady, her boyfriend, her pets, her cars and her apartment.
 * UpdateButtons stores the profile that the views read, and a click on the switcher then leads to
 * one Show method. The picture views first clear the old one through ResetView; pets and cars then
 * wait for a web answer, which fills a strip of thumbnails with the first entry selected.
 * currentSelectedView and the selected cells are the shared state that lets late answers and
 * pictures be dropped.
 */
#include "social/profile/ProfileCompanionViews.h"

#include "avatar/companions/CarCellView.h"
#include "avatar/companions/PetCellView.h"
#include "core/net/WebCom.h"
#include "core/state/ApartmentData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/ui/controls/Button.h"
#include "shell/GUIManager.h"
#include "shell/loading/LoadingSparkleController.h"
#include "social/profile/ProfilePopupController.h"
#include "ui_kit/controls/SceneBackButton.h"

namespace velmora {

REGISTER_COMPONENT(ProfileCompanionViews);

void ProfileCompanionViews::OnCreate() {
    profileViewSwitcher->onOptionClick.Connect(
        this, [this](const Ref<Node>& button) { OnSideExpandableButtonsClick(button.Get()); });
    // The three templates stay hidden because they serve only as models for Utilities::AddChild.
    goPetPrefab->SetActive(false);
    goCarPrefab->SetActive(false);
    petLayerPrefab->SetActive(false);
}

// Must run before the views are opened, since they read their ids, names and picture addresses
// from the copy stored here. It also needs popup to be set already, because the duel button is
// reached through it.
void ProfileCompanionViews::UpdateButtons(const ProfileData& shown, bool isProfileOfCurrentPlayer) {
    profile = shown;
    goButtonsContainer->SetActive(true);
    goChangeBgBtn->SetActive(isProfileOfCurrentPlayer);
    // She cannot challenge herself.
    popup->btnDuel->SetActive(!isProfileOfCurrentPlayer);
    // Reset before the lookup below: a choice swaps button names, and the buttons are found by
    // name.
    profileViewSwitcher->ResetToDefault();
    const std::pair<const char*, bool> shownButtons[] = {{BoyViewType, profile.hasBoyfriend},
                                                         {PetViewType, profile.hasPet},
                                                         {CarViewType, profile.hasCars},
                                                         {ApartmentViewType, true}};
    for (const auto& [name, isShown] : shownButtons) {
        // A switcher without a button of this name is tolerated, and that choice is skipped.
        if (Node* button = profileViewSwitcher->FindButtonByName(name)) button->SetActive(isShown);
    }
    profileViewSwitcher->SortButtons();
}

// Clicks are ignored while the popup still counts a running load, so a second view cannot be
// opened from here until the first one's answer is in. Without a popup there is no count to check
// and the click goes through.
void ProfileCompanionViews::OnSideExpandableButtonsClick(Node* button) {
    if (!button || (popup && popup->LoadingCounter() != 0)) return;
    // Choosing swaps its name with the main button's.
    const std::string name = button->name;
    profileViewSwitcher->OnSelectButton(button);
    if (name == BoyViewType) return ShowBoyfriendView();
    if (name == PetViewType) return ShowPetsView();
    if (name == CarViewType) return ShowCarsView();
    if (name == ApartmentViewType) return ShowApartmentView();
    if (name == LadyViewType) ShowLadyView();
}

// Takes the same path as a real click, so it also does nothing while something is loading.
void ProfileCompanionViews::SelectLadyButton() {
    Node* lady = profileViewSwitcher->FindButtonByName(LadyViewType);
    if (lady) OnSideExpandableButtonsClick(lady);
}

void ProfileCompanionViews::ClearStrip() {
    // The templates can be among the content's children, so they are spared; destroying them would
    // leave nothing to build the next strip from. The walk goes from last to first.
    const std::vector<Node*> cells = transPetsCarsScrollContent->Children();
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        if (*cell != goPetPrefab->node && *cell != goCarPrefab->node) (*cell)->Destroy();
    }
    // Cleared with the cells. An empty selectedCarCell also makes RequestCarPicture's answer drop
    // a picture that arrives after the view was left.
    selectedPetCell = nullptr;
    selectedCarCell = nullptr;
}

// Hides whatever each view may have turned on, so a Show method only has to activate its own
// parts. Call it before filling the strip, because PopulatePetsCarsScroller adds cells without
// removing old ones.
void ProfileCompanionViews::ResetView() {
    ladySparkle->SetActive(false);
    ladyBoyModelController->SetActive(false);
    petModelController->SetActive(false);
    imgSelectedCar->SetActive(false);
    // Rewinds the fade so that the next car picture can fade in from the start.
    carFade->ResetToBeginning();
    goNameParent->SetActive(false);
    goBoyNameParent->SetActive(false);
    goFianceIcon->SetActive(false);
    goHusbandIcon->SetActive(false);
    ClearStrip();
    goPetsCarsScroller->SetActive(false);
}

void ProfileCompanionViews::LoadBigPicture(const std::string& url) {
    ladyBoyModelController->SetActive(true);
    ladySparkle->SetActive(true);
    ladySparkle->Play();
    // Set before the load begins, so the sparkle's exit is already in place however soon the
    // picture arrives.
    ladyBoyModelController->onImageLoaded = {ladySparkle.Get(), &LoadingSparkleController::Exit};
    ladyBoyModelController->LoadImageFromUrl(url);
}

// True as soon as the sparkle is inactive. It is also true when the big picture is hidden in the
// tree, as in the pet view, so a caller waiting for the lady is not held up by a picture that is
// not on screen.
bool ProfileCompanionViews::IsLadyShown() const {
    return !ladyBoyModelController->node->IsActiveInTree() || !ladySparkle->IsActive();
}

// Unlike ShowLadyView, it neither resets the other views nor records a new currentSelectedView.
void ProfileCompanionViews::ShowLadyPicture() {
    LoadBigPicture(profile.ladyImageUrl);
}

void ProfileCompanionViews::ShowLadyView() {
    currentSelectedView = LadyViewType;
    profileViewSwitcher->ClearCurrentlySwappedBtn();
    ResetView();
    LoadBigPicture(profile.ladyImageUrl);
}

// The status picks the icon and label: IsMarried shows the husband icon and text, IsEngaged the
// fiancé ones, and with any other status both icons and the label are hidden while his name still
// shows.
void ProfileCompanionViews::ShowBoyfriendView() {
    currentSelectedView = BoyViewType;
    ResetView();
    LoadBigPicture(profile.boyImageUrl);
    goBoyNameParent->SetActive(true);
    goNameParent->SetActive(true);
    txtBoyName->SetText(profile.boyfriendName);
    const bool isMarried = profile.engagementStatus == EngagementStatus::IsMarried;
    const bool isEngaged = profile.engagementStatus == EngagementStatus::IsEngaged;
    goHusbandIcon->SetActive(isMarried);
    goFianceIcon->SetActive(isEngaged);
    txtFianceHusband->SetActive(isMarried || isEngaged);
    if (isMarried || isEngaged) {
        Translation::SetText(txtFianceHusband, Translate(isMarried ? "boyfriend_husband" : "boyfriend_fiance"));
    }
}

void ProfileCompanionViews::ShowPetsView() {
    currentSelectedView = PetViewType;
    // ResetView empties the strip before the request is sent; the answer then adds cells to an
    // empty strip.
    ResetView();
    WebCom::instance->Request(this, "pets/get/info", {{"lady_id", profile.ladyId}},
                              &ProfileCompanionViews::GetPetsRequestDone, popup->CountedLoading());
}

void ProfileCompanionViews::ShowCarsView() {
    currentSelectedView = CarViewType;
    ResetView();
    WebCom::instance->Request(this, "cars/get/list", {{"lady_id", profile.ladyId}}, &ProfileCompanionViews::GetCarsDone,
                              popup->CountedLoading());
}

void ProfileCompanionViews::GetPetsRequestDone(const Json& answer) {
    // An answer without an object of pets leaves the previous list untouched and the strip empty.
    if (!answer.IsObject() || !answer["pets"].IsObject()) return;
    ladyPets.clear();
    for (const auto& [id, pet] : answer["pets"].Members()) ladyPets.push_back(std::make_shared<LadyPet>(pet));
    // One entry has to be selected, because the strip shows a big picture only for the selected
    // one. With pets A and B, A is shown first.
    if (!ladyPets.empty()) ladyPets.front()->isSelected = true;
    // The view may have changed while the request was under way. The list is kept either way, but
    // the strip is filled only if pets are still the chosen view.
    if (currentSelectedView == PetViewType) PopulatePetsCarsScroller();
}

void ProfileCompanionViews::GetCarsDone(const Json& answer) {
    if (!answer.IsObject()) return;
    ladyCars = ParseCars(answer);
    if (!ladyCars.empty()) ladyCars.front()->isSelected = true;
    if (currentSelectedView == CarViewType) PopulatePetsCarsScroller();
}

// Shared by pets and cars: anything but the pet view is treated as cars, so callers check
// currentSelectedView first. The boyfriend's name block is hidden, yet txtBoyName is reused for
// the pet's or car's name.
void ProfileCompanionViews::PopulatePetsCarsScroller() {
    goBoyNameParent->SetActive(false);
    goPetsCarsScroller->SetActive(true);
    goNameParent->SetActive(true);
    if (currentSelectedView == PetViewType) {
        petModelController->SetActive(true);
        for (const LadyPetPtr& pet : ladyPets) {
            auto* cell = Utilities::AddChild(transPetsCarsScrollContent, goPetPrefab);
            cell->Populate(pet);
            // The click handler holds a Ref to its cell and tests it, so a click that outlives the
            // cell does nothing.
            cell->node->Get<Button>()->onClick.Connect(this, [this, cell = Ref(cell)] {
                if (cell) OnPetThumbClick(*cell);
            });
            if (!pet->isSelected) continue;
            selectedPetCell = cell;
            ShowPet(*pet);
        }
    } else {
        for (const CarPtr& car : ladyCars) {
            auto* cell = Utilities::AddChild(transPetsCarsScrollContent, goCarPrefab);
            cell->Populate(car);
            cell->node->Get<Button>()->onClick.Connect(this, [this, cell = Ref(cell)] {
                if (cell) OnCarThumbClick(*cell);
            });
            if (!car->isSelected) continue;
            selectedCarCell = cell;
            Translation::SetText(txtBoyName, car->Name);
            RequestCarPicture(car);
        }
    }
    // Scrolls back to the start, where the preselected first entry stands.
    petsCarsScroll->SetHorizontalNormalizedPosition(0);
}

void ProfileCompanionViews::ShowPet(const LadyPet& pet) {
    // The old pet's layers go first, or the new ones would be added on top of them.
    petModelController->DestroyChildren();
    ladySparkle->SetActive(true);
    ladySparkle->Play();
    for (const std::string& layer : pet.petAppearance) {
        auto* image = Utilities::AddChild(petModelController, petLayerPrefab);
        image->Load(layer, {this, [this] { ladySparkle->Exit(); }});
    }
    // With no layers no load callback would ever come, so the sparkle has to be ended here.
    if (pet.petAppearance.empty()) ladySparkle->Exit();
    Translation::SetText(txtBoyName, pet.petName);
}

// Moves the selection from the old cell to the new one. isSelected is changed before SelectItem on
// both cells, so each can redraw from the new value. A click on the cell already selected returns
// early and loads nothing.
void ProfileCompanionViews::OnPetThumbClick(PetCellView& petCell) {
    if (selectedPetCell.Get() == &petCell) return;
    if (selectedPetCell) {
        selectedPetCell->ladyPet->isSelected = false;
        selectedPetCell->SelectItem();
    }
    petCell.ladyPet->isSelected = true;
    petCell.SelectItem();
    selectedPetCell = &petCell;
    ShowPet(*petCell.ladyPet);
}

void ProfileCompanionViews::OnCarThumbClick(CarCellView& carCell) {
    if (selectedCarCell.Get() == &carCell) return;
    if (selectedCarCell) {
        selectedCarCell->car->isSelected = false;
        selectedCarCell->SelectItem();
    }
    carCell.car->isSelected = true;
    carCell.SelectItem();
    // Set before the picture is requested, because the answer compares its car with this cell's.
    selectedCarCell = &carCell;
    Translation::SetText(txtBoyName, carCell.car->Name);
    RequestCarPicture(carCell.car);
}

void ProfileCompanionViews::RequestCarPicture(const CarPtr& car) {
    // Paired with the decrease in the callback. While the count is above zero, the switcher
    // ignores clicks.
    popup->AddLoading(1);
    // A picture lost on the way arrives blank, or the loading overlay would stay over the profile for good.
    WebCom::instance->SpriteRequest(this, car->GetFullUrl(),
                                    [this, car](const SpritePtr& sprite) {
                                        // Comes before the early return below, so that a picture
                                        // nobody wants any more still lowers the count. If car A
                                        // is clicked and then B, the count rises to 2 and both
                                        // answers bring it back to 0, though only B is shown.
                                        popup->AddLoading(-1);
                                        // Only the car chosen last is shown.
                                        if (!selectedCarCell || selectedCarCell->car->Id != car->Id) return;
                                        imgSelectedCar->SetSprite(sprite);
                                        imgSelectedCar->SetActive(true);
                                        carFade->PlayForward();
                                    },
                                    {.blankOnTimeout = true});
}

// The apartment scene gets its lady through the shared ApartmentData, so the fields are filled
// before the transition starts. Unlike the other views, it leaves currentSelectedView and the
// profile's picture alone.
void ProfileCompanionViews::ShowApartmentView() {
    ApartmentData.isProfile = true;
    ApartmentData.ladyID = profile.ladyId;
    ApartmentData.ladyName = profile.ladyName;
    SceneBackButton::PreviousSceneName = "Home";
    GUIManager::instance->TransitionToNextScene("Apartment");
}

} // namespace velmora
