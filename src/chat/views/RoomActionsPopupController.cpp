/*
 * Drives one popup that serves five actions on a chat room. An Open method first has PrepareView
 * choose the visible widgets, then PopulateData fill them, then stores its callbacks, if it has
 * some, and shows the popup. A button's handler runs the stored callback through RunOnce and hides
 * the popup. PrepareView must come first, because the name check at the end of PopulateData
 * depends on currentAction.
 */
#include "chat/views/RoomActionsPopupController.h"

#include "base/Strings.h"
#include "base/Unicode.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "engine/text/RichText.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(RoomActionsPopupController);

// Counts UTF-16 units, not bytes: "Al" gives 2 and fails, "Ann" gives 3 and passes. A character
// outside the basic plane counts as two.
bool RoomActionsPopupController::IsNameLongEnough(const std::string& name) {
    return Utf16Length(name) > 2;
}

void RoomActionsPopupController::OnCreate() {
    // The new text is dropped because the handler reads the field itself, which lets PrepareView
    // and PopulateData call it too.
    inputRoomName->onValueChanged.Connect(this, [this](const std::string&) { OnRoomNameInputValueChanged(); });
    btnCreateRoom->onClick.Connect(this, &RoomActionsPopupController::OnClickCreateRoom);
    btnSaveChanges->onClick.Connect(this, &RoomActionsPopupController::OnClickSaveChanges);
    btnEnterRoom->onClick.Connect(this, &RoomActionsPopupController::OnClickEnterRoom);
    btnConfirmDelete->onClick.Connect(this, &RoomActionsPopupController::OnClickDeleteRoom);
    btnCancelDelete->onClick.Connect(this, &RoomActionsPopupController::OnClickCancelDeleteRoom);
}

void RoomActionsPopupController::Show() {
    popupController->Show();
}

void RoomActionsPopupController::OpenCreateRoom(Action onCreate) {
    PrepareView(RoomAction::Create);
    PopulateData(nullptr);
    onCreateRoom = std::move(onCreate);
    Show();
}

void RoomActionsPopupController::OpenInfoRoom(const ChatRoomPtr& roomData) {
    PrepareView(RoomAction::Read);
    PopulateData(roomData);
    Show();
}

void RoomActionsPopupController::OpenEditRoom(const ChatRoomPtr& roomData, Action onSave) {
    PrepareView(RoomAction::Edit);
    PopulateData(roomData);
    onSaveChanges = std::move(onSave);
    Show();
}

void RoomActionsPopupController::OpenDeleteRoom(const ChatRoomPtr& roomData, Action onConfirm, Action onCancel) {
    PrepareView(RoomAction::Delete);
    PopulateData(roomData);
    onConfirmDelete = std::move(onConfirm);
    onCancelDelete = std::move(onCancel);
    Show();
}

void RoomActionsPopupController::OpenEnterRoom(const ChatRoomPtr& roomData, Action onEnter) {
    PrepareView(RoomAction::Enter);
    PopulateData(roomData);
    onEnterRoomClicked = std::move(onEnter);
    Show();
}

// Switches the five buttons off first, so nothing remains from the previous action. Read then
// turns none back on, while Delete shows both confirm and cancel.
void RoomActionsPopupController::PrepareView(RoomAction action) {
    currentAction = action;
    for (Button* button : {btnEnterRoom.Get(), btnConfirmDelete.Get(), btnCancelDelete.Get(), btnSaveChanges.Get(),
                           btnCreateRoom.Get()}) {
        button->SetActive(false);
    }
    const bool isEditable = action == RoomAction::Create || action == RoomAction::Edit;
    txtRoomName->SetActive(!isEditable);
    inputRoomName->SetActive(isEditable);
    inputDescription->SetActive(isEditable);
    txtDescription->SetActive(!isEditable);
    if (isEditable) {
        // Judges the text left in the field from before; PopulateData repeats the check once the
        // new text is in.
        OnRoomNameInputValueChanged();
        btnCreateRoom->SetActive(action == RoomAction::Create);
        btnSaveChanges->SetActive(action == RoomAction::Edit);
    }
    btnConfirmDelete->SetActive(action == RoomAction::Delete);
    btnCancelDelete->SetActive(action == RoomAction::Delete);
    btnEnterRoom->SetActive(action == RoomAction::Enter);
}

// Null stands for a room yet to be created: empty texts, a count of 0 and the player's own name as
// creator. Labels and inputs are both filled, whichever of them PrepareView made visible.
void RoomActionsPopupController::PopulateData(const ChatRoomPtr& roomData) {
    if (!roomData) {
        txtRoomName->SetText("");
        inputRoomName->SetText("");
        txtUsersCount->SetText("0");
        txtCreator->SetText(PlayerData.lady_name);
        inputDescription->SetText("");
        txtDescription->SetText("");
    } else {
        txtRoomName->SetText(roomData->title);
        inputRoomName->SetText(roomData->title);
        txtUsersCount->SetText(Translate("Hud_Chat_UserCount", roomData->usersInRoom));
        // A missing creator name becomes an empty one. The name is escaped last, after the
        // replacement, so that markup in it is shown as text.
        txtCreator->SetText(Translate("Hud_Chat_RoomCreator",
                                      EscapeMarkup(Replace(roomData->creatorName.value_or(""), "&nbsp;", " "))));
        inputDescription->SetText(roomData->description);
        txtDescription->SetText(roomData->description);
    }
    // Called directly, so the buttons are right even if setting the text raises no change event.
    OnRoomNameInputValueChanged();
}

void RoomActionsPopupController::OnRoomNameInputValueChanged() {
    if (currentAction != RoomAction::Create && currentAction != RoomAction::Edit) return;
    const bool isLongEnough = IsNameLongEnough(inputRoomName->Text());
    btnCreateRoom->SetInteractable(isLongEnough);
    btnSaveChanges->SetInteractable(isLongEnough);
}

// Empties the member before the call, so a second click finds nothing to run, and a callback
// stored during the call is not wiped afterwards.
void RoomActionsPopupController::RunOnce(Action& action) {
    if (Action taken = std::exchange(action, {})) taken();
}

void RoomActionsPopupController::OnClickCreateRoom() {
    if (!IsNameLongEnough(inputRoomName->Text())) {
        return GUIManager::instance->ShowErrorPopup(Translate("chat_room_create_name_length_required"));
    }
    // Runs before the popup hides. The callback gets no arguments and can read the typed text
    // through RoomName and Description.
    RunOnce(onCreateRoom);
    popupController->Hide();
}

void RoomActionsPopupController::OnClickSaveChanges() {
    if (!IsNameLongEnough(inputRoomName->Text())) {
        return GUIManager::instance->ShowErrorPopup(Translate("chat_room_create_name_length_required"));
    }
    RunOnce(onSaveChanges);
    popupController->Hide();
}

void RoomActionsPopupController::OnClickEnterRoom() {
    RunOnce(onEnterRoomClicked);
    popupController->Hide();
}

void RoomActionsPopupController::OnClickDeleteRoom() {
    RunOnce(onConfirmDelete);
    popupController->Hide();
}

void RoomActionsPopupController::OnClickCancelDeleteRoom() {
    // The cancel callback is optional; when it is empty, RunOnce does nothing and the popup just
    // hides.
    RunOnce(onCancelDelete);
    popupController->Hide();
}

// Clears only the two inputs; the labels, the stored callbacks and currentAction stay as they are.
void RoomActionsPopupController::ClearInputs() {
    inputRoomName->SetText("");
    inputDescription->SetText("");
}

} // namespace velmora
