#pragma once

#include "chat/views/ChatScrollController.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/lists/ListView.h"

namespace velmora {

class ChatMessageCellView;

/// The messages of the open room or conversation, with the line she writes in.
class ChatMainChatView : public Component {
public:
    static constexpr int ChatMaxSymbols = 250;

    void SetRoomHeader(const std::string& roomName);
    void SetPersonalConversationHeader(const std::string& ladyName);
    /// The club's room is the whole of its tab, with nowhere to go back to.
    void HideBackButtons();
    void OpenChatItemOptionsMenu(ChatMessageCellView& message);
    void ToggleLoading(bool show);
    void OnBackFromPersonalChatClicked();
    void OnBackFromRoomClicked();
    void ClearInput() { inputChat->SetText(""); }

    ChatScrollController messages;
    PROPERTY(int, messagesPerPage, 20);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnChatInputChange(const std::string& inputText);
    void OnClickSend();

    PIECE(Node, transformMessagesLoading);
    PIECE(InputField, inputChat);
    PIECE(ListView, messagesList);
    PIECE(Label, chatTitleText);
    PIECE(Button, goChatRoomSettingsBtn);
    PIECE(Button, backButtonFromRoomConversation);
    PIECE(Button, backButtonFromPersonalConversation);
    PIECE(Button, btnTitle);
    PIECE(Button, btnSend);
    PIECE(Label, txtChatSymbols);
};

} // namespace velmora
