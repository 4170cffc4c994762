/*
 * Settles at the start whose apartment the scene shows and whether it can be changed, then sends
 * room choices to either the viewer or the editor. OnStarted has to set ladyID, isOwnApartment and
 * isViewMode before GetApartmentInfo, because the request and the handling of its answer depend on
 * them. The answer fills the floor popup and shows the default room. Later clicks end in the same
 * ShowRoom, in the editor only after a check for unsaved changes.
 */
#include "home/apartment/ApartmentController.h"

#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/ApartmentData.h"
#include "core/state/MallEntry.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "engine/templates/Templates.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "store/talents/TalentViewController.h"
#include "ui_kit/dialogs/ConfirmationPopupController.h"

namespace velmora {

REGISTER_COMPONENT(ApartmentController);

void ApartmentController::OnCreate() {
    instance = this;
    for (Button* opener : {btnApartment, btnFooterApartment})
        opener->onClick.Connect(floorController->popupController, &PopupController::Show);
    btnFooterCamera->onClick.Connect(this, &ApartmentController::OnClickTakePhoto);
    btnFooterStore->onClick.Connect(this, &ApartmentController::OnStoreClick);
    btnTalents->onClick.Connect(this, &ApartmentController::OnClickOpenTalents);
    sceneBackButton->onClick.Connect(this, &ApartmentController::OnClickSceneBackButton);
    floorController->onRoomClick.Connect(this, &ApartmentController::OnRoomClick);
    // The popup marks a room as soon as it is asked for, so a failed load has to put the mark
    // back.
    editor->onRoomFailed.Connect(this, &ApartmentController::KeepCurrentRoom);
}

void ApartmentController::OnStarted() {
    const std::string ownId = std::to_string(PlayerData.lady_id);
    // An empty ladyID stands for the player's own apartment.
    ladyID = ApartmentData.ladyID.empty() ? ownId : ApartmentData.ladyID;
    isOwnApartment = ladyID == ownId;
    // The exchange reads the flag and clears it at once, so it turns only this visit into a
    // viewing. Another lady's apartment is viewed whatever the flag says.
    isViewMode = std::exchange(ApartmentData.isProfile, false) || !isOwnApartment;
    viewer->SetActive(isViewMode);
    editor->SetActive(!isViewMode);
    floorController->SetTitle(isOwnApartment ? "" : ApartmentData.ladyName);

    // The introduction waits for the rent to be collected, which a visitor cannot do.
    if (!isViewMode && !TutorialData.isApartmentFirstVisited)
        Ports::tutorial->Start(TutorialMainStep::ApartmentCollectIncome);
    GetApartmentInfo();
    SoundManager::instance->StartMusic(audioMusic);
    SoundManager::instance->StartAmbient(audioAmbient);
    GUIManager::instance->TransitionToThisScene();
}

void ApartmentController::OnFrame() {
    // Polled each frame from whichever of the two is in use, so neither has to report the start or
    // end of its loading.
    floorController->ShowLoading(isViewMode ? viewer->IsLoading() : editor->IsLoading());
}

void ApartmentController::GetApartmentInfo() {
    PostFields fields;
    // Sent for another lady only; a request without the field asks for the player's own apartment.
    if (!isOwnApartment) fields.Add("lady_id", ladyID);
    WebCom::instance->Request(this, "apartment/get/info", fields, &ApartmentController::OnApartmentInfoDone);
}

void ApartmentController::OnApartmentInfoDone(const Json& answer) {
    if (!answer.IsObject()) return;
    using enum FloorPopupController::Access;
    const ApartmentInfo info = ApartmentInfo::Parse(answer);
    // Editing gives Editor, her own apartment in view mode gives Owner, and another lady's gives
    // Guest.
    floorController->UpdateView(info, !isViewMode ? Editor : isOwnApartment ? Owner : Guest);
    // Income is filled only when she is editing and has at least one floor.
    if (!isViewMode && !info.floorsData.empty()) income->Populate(answer);
    ShowRoom(info.defaultRoom);
}

// The order of the checks matters: a viewer has nothing to lose and switches at once, an editor
// that is still loading ignores the click, an unchanged room is left without a question, and only
// a changed one asks first.
void ApartmentController::OnRoomClick(const RoomAddress& address) {
    if (isViewMode) return ShowRoom(address);
    if (editor->IsLoading()) return;
    if (!editor->IsChanged()) return ShowRoom(address);
    // The lambda holds its own copy of the address, as the reference may be gone by the time she
    // answers.
    GUIManager::instance->OpenConfirmationPopup(Translate("apartment_unsaved_changes"),
                                                {this, [this, address] { ShowRoom(address); }},
                                                {this, &ApartmentController::KeepCurrentRoom});
}

void ApartmentController::ShowRoom(const RoomAddress& address) {
    // The mark moves before the room has loaded; KeepCurrentRoom takes it back if the load fails.
    floorController->SetSelectedRoom(address);
    isViewMode ? viewer->GetApartmentImage(address, ladyID) : editor->SelectRoom(address);
}

// Serves both a declined switch and a failed load, and relies on CurrentRoom still naming the room
// that was there before.
void ApartmentController::KeepCurrentRoom() {
    floorController->popupController->Hide();
    floorController->SetSelectedRoom(editor->CurrentRoom());
}

void ApartmentController::OnClickTakePhoto() {
    editor->DeselectFurnitureItem();
    // A room with unsaved changes gets no photo, only a message: the popup is passed no action, so
    // she has to save and tap again.
    if (!editor->IsChanged()) return camera->TakePhoto(editor->CurrentRoom());
    Templates::Create<ConfirmationPopupController>(ConfirmationPopupController::kTemplate,
                                                   GUIManager::instance->goScreenSafeAreaContainer)
        ->Show(Translate("apartment_confirm_unsaved_changes"), {}, {}, "Ok/Cancel");
}

void ApartmentController::OnClickOpenTalents() {
    TalentViewController::Instance()->Open(TalentViewController::InteriorTalentId);
}

void ApartmentController::OnStoreClick() {
    // Runs only once she agrees, so declining leaves the store's collection flag and type
    // untouched.
    const auto goToStore = [] {
        MallEntry::isCollection = false;
        StaticData.storeType = StoreType::Furniture;
        GUIManager::instance->TransitionToNextScene("MallStore");
    };
    GUIManager::instance->OpenConfirmationPopup(Translate("apartment_confirm_go_to_store"), {this, goToStore});
}

// The button itself leads home, where her profile opens again.
void ApartmentController::OnClickSceneBackButton() {
    ApartmentData.isProfile = true;
    ApartmentData.ladyName.clear();
}

void ApartmentController::TutorialDisableButtons() {
    for (Button* button : {editor->btnFooterUsedItems, btnFooterCamera, btnFooterApartment, btnFooterStore})
        button->SetInteractable(false);
}

} // namespace velmora
