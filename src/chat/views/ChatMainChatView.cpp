/*
 * Wires the widgets of the open chat to the chat window and switches its header between a room and
 * a personal conversation. Button presses go out through the window found by way of
 * ChatController, and nothing happens when there is none. The window in turn calls back in to set
 * the header, show the loading sign or hide the panel. The message list itself is run by the
 * `messages` controller, which has to be initiated before it is shown.
 */
#include "chat/views/ChatMainChatView.h"

#include "base/Strings.h"
#include "base/Unicode.h"
#include "chat/net/ChatController.h"
#include "chat/views/ChatOptionsMenu.h"
#include "chat/views/ChatView.h"

namespace velmora {

REGISTER_COMPONENT(ChatMainChatView);

namespace {

// Null while there is no controller or it has no window; the handlers below test for it at the
// time of the click, so nothing is kept that could go stale.
ChatView* Window() {
    ChatController* chat = ChatController::instance ? ChatController::instance.Get() : nullptr;
    return chat ? chat->GetChatView() : nullptr;
}

} // namespace

void ChatMainChatView::OnCreate() {
    // The page size is handed over first, so that it is in place when `Initiate` runs.
    messages.messagesPerPage = messagesPerPage;
    messages.Initiate(messagesList, this);
    inputChat->onValueChanged.Connect(this, &ChatMainChatView::OnChatInputChange);
    inputChat->onSubmit.Connect(this, [this](const std::string&) { OnClickSend(); });
    btnSend->onClick.Connect(this, &ChatMainChatView::OnClickSend);
    goChatRoomSettingsBtn->onClick.Connect(this, [this] {
        if (ChatView* view = Window()) view->chatOptionsMenu->OpenRoomOptions(goChatRoomSettingsBtn->node);
    });
    btnTitle->onClick.Connect(this, [] {
        if (ChatView* view = Window()) view->OnRoomHeaderTitleClicked();
    });
    backButtonFromRoomConversation->onClick.Connect(this, [] {
        if (ChatView* view = Window()) view->OnBackFromRoomClicked();
    });
    backButtonFromPersonalConversation->onClick.Connect(this, [] {
        if (ChatView* view = Window()) view->OnBackFromPersonalChatClicked();
    });
    // Called by hand so that the counter reads "0 / 250" before anything is typed.
    OnChatInputChange("");
}

void ChatMainChatView::OnEnable() {
    messages.OnShown();
}

void ChatMainChatView::OnChatInputChange(const std::string& inputText) {
    // The length is in UTF-16 units, not bytes or visible characters: "hi" counts 2, while an
    // emoji beyond the basic plane counts 2 by itself.
    txtChatSymbols->SetText(std::to_string(Utf16Length(inputText)) + " / " + std::to_string(ChatMaxSymbols));
}

void ChatMainChatView::OnClickSend() {
    if (ChatView* view = Window()) view->OnClickSendRoomMessage(*inputChat);
}

void ChatMainChatView::SetRoomHeader(const std::string& roomName) {
    chatTitleText->SetText(roomName);
    goChatRoomSettingsBtn->SetActive(true);
    backButtonFromRoomConversation->SetActive(true);
    backButtonFromPersonalConversation->SetActive(false);
}

void ChatMainChatView::HideBackButtons() {
    backButtonFromRoomConversation->SetActive(false);
    backButtonFromPersonalConversation->SetActive(false);
}

void ChatMainChatView::SetPersonalConversationHeader(const std::string& ladyName) {
    // Names can carry the HTML entity for a space, which a label would show as plain text.
    chatTitleText->SetText(Replace(ladyName, "&nbsp;", " "));
    goChatRoomSettingsBtn->SetActive(false);
    backButtonFromRoomConversation->SetActive(false);
    backButtonFromPersonalConversation->SetActive(true);
}

void ChatMainChatView::OpenChatItemOptionsMenu(ChatMessageCellView& message) {
    if (ChatView* view = Window()) view->chatOptionsMenu->OpenChatItemOptions(message);
}

void ChatMainChatView::ToggleLoading(bool show) {
    transformMessagesLoading->SetAsLastSibling();
    transformMessagesLoading->SetActive(show);
}

void ChatMainChatView::OnBackFromPersonalChatClicked() {
    node->SetActive(false);
    ClearInput();
}

void ChatMainChatView::OnBackFromRoomClicked() {
    node->SetActive(false);
    ClearInput();
}

} // namespace velmora
