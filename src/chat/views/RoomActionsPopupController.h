/*
 * Declares a popup component whose single set of widgets serves five actions on a room. The opener
 * passes callbacks without arguments, which can fetch what was typed through RoomName and
 * Description.
 */
#pragma once

#include "chat/model/ChatRoomData.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// One room's name, members, creator and description: to create, read, edit, delete or enter it.
class RoomActionsPopupController : public Component {
public:
    // Create and Edit show input fields, the other three show labels in their place.
    enum class RoomAction { Create = 0, Read = 1, Edit = 2, Delete = 3, Enter = 4 };

    void OpenCreateRoom(Action onCreateRoom);
    void OpenInfoRoom(const ChatRoomPtr& roomData);
    void OpenEditRoom(const ChatRoomPtr& roomData, Action onSaveChanges);
    void OpenDeleteRoom(const ChatRoomPtr& roomData, Action onConfirmDelete, Action onCancelDelete = {});
    void OpenEnterRoom(const ChatRoomPtr& roomData, Action onEnterRoomClicked);

    // Returns a reference, so copy the text if it is needed after ClearInputs or another Open
    // call.
    const std::string& RoomName() const { return inputRoomName->Text(); }
    const std::string& Description() const { return inputDescription->Text(); }
    void ClearInputs();
    /// A name of more than two characters.
    static bool IsNameLongEnough(const std::string& name);

    // Set by PrepareView; the name check does nothing unless this is Create or Edit.
    RoomAction currentAction = RoomAction::Read;

private:
    void OnCreate() override;
    void PrepareView(RoomAction action);
    void PopulateData(const ChatRoomPtr& roomData);
    void OnRoomNameInputValueChanged();
    void OnClickCreateRoom();
    void OnClickSaveChanges();
    void OnClickEnterRoom();
    void OnClickDeleteRoom();
    void OnClickCancelDeleteRoom();
    void RunOnce(Action& action);
    void Show();

    PIECE(PopupController, popupController);
    PIECE(Label, txtRoomName);
    PIECE(InputField, inputRoomName);
    PIECE(Label, txtUsersCount);
    PIECE(Label, txtCreator);
    PIECE(InputField, inputDescription);
    PIECE(Label, txtDescription);
    PIECE(Button, btnEnterRoom);
    PIECE(Button, btnConfirmDelete);
    PIECE(Button, btnCancelDelete);
    PIECE(Button, btnSaveChanges);
    PIECE(Button, btnCreateRoom);

    // Each callback waits until RunOnce takes it or until the next opening for the same action
    // replaces it.
    Action onEnterRoomClicked;
    Action onConfirmDelete;
    Action onCancelDelete;
    Action onSaveChanges;
    Action onCreateRoom;
};

} // namespace velmora
