/*
 * Shows or hides a bar whose create button appears only while createdRoomId is empty, and passes
 * its click on to the chat window.
 */
#include "chat/views/ChatAllRoomsView.h"

#include "chat/model/ChatStaticData.h"
#include "chat/net/ChatController.h"
#include "chat/views/ChatView.h"

namespace velmora {

REGISTER_COMPONENT(ChatAllRoomsView);

void ChatAllRoomsView::OnCreate() {
    createRoomButton->onClick.Connect(this, &ChatAllRoomsView::OpenCreateRoomPopup);
}

void ChatAllRoomsView::Open() {
    node->SetActive(true);
    // Decided at opening alone, so a later change of createdRoomId shows at the next Open.
    createRoomButton->SetActive(ChatStaticData.createdRoomId.empty());
}

void ChatAllRoomsView::Close() {
    node->SetActive(false);
}

void ChatAllRoomsView::OpenCreateRoomPopup() {
    if (ChatView* view = ChatController::instance->GetChatView()) view->OnClickCreateRoom();
}

} // namespace velmora
