/*
 * Shows one chat message in a recycled row, on the sent or the received side, and measures how
 * tall such a row must be. Measuring lays the message out in this very cell, so it changes what
 * the cell shows, and `Populate` has to follow before the cell serves as a row.
 */
#include "chat/views/ChatMessageCellView.h"

#include "chat/net/ChatController.h"
#include "chat/views/ChatMainChatView.h"
#include "chat/views/ChatView.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/ui/layout/Layout.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

REGISTER_COMPONENT(ChatMessageCellView);

void ChatMessageCellView::OnCreate() {
    btnAvatar->onClick.Connect(this, [this] {
        ChatController* chat = ChatController::instance ? ChatController::instance.Get() : nullptr;
        ChatView* view = chat ? chat->GetChatView() : nullptr;
        if (view && Data) view->mainChatView->OpenChatItemOptionsMenu(*this);
    });
}

std::string ChatMessageCellView::FormatTime(DateTime time) {
    // The time is moved from UTC by the device's offset in seconds before it is formatted: with
    // 7200, 22:30 on 5 March 2024 becomes "00:30  06.03.24".
    return FormatDateTime(time + std::chrono::seconds(Utilities::GetUtcToLocalTimeDifference()), "%H:%M  %d.%m.%y");
}

float ChatMessageCellView::MeasureHeight(ChatMessageData& message) {
    const bool isReceived = message.Type == ChatMessageData::ChatMessageType::Received;
    Label& text = isReceived ? *txtMessage : *txtSentMessage;
    goReceived->SetActive(isReceived);
    goSent->SetActive(!isReceived);
    text.SetText(message.text);
    if (isReceived) message.user->formattedName = message.user->name;
    // The text's width is what its bubble leaves it, which only a layout of the shown side tells.
    Layout::Rebuild(*node);
    // A text 40 high with the default framing of 72 gives a row of 112; the message's top and
    // bottom padding are not in it.
    return framing + text.PreferredHeight();
}

void ChatMessageCellView::Populate(const ChatMessagePtr& message) {
    Data = message;
    // The gaps lie inside the row: padding of 20 above and 10 below gives offsets of {0, 10} and
    // {0, -20}.
    goContent->SetOffsets({0, message->BottomPadding}, {0, -message->TopPadding});
    const bool isReceived = message->Type == ChatMessageData::ChatMessageType::Received;
    goReceived->SetActive(isReceived);
    goSent->SetActive(!isReceived);
    if (!isReceived) {
        txtSentMessage->SetText(message->text);
        txtSentTime->SetText(Translate("Hud_Chat_Me") + "  " + FormatTime(message->time));
        return;
    }
    txtMessage->SetText(message->text);
    // `MeasureHeight` fills formattedName for received messages; a message that was never measured
    // falls back on the plain name.
    txtUsername->SetText(message->user->formattedName.value_or(message->user->name));
    txtTime->SetText(FormatTime(message->time));
    avatar->Load(message->user->avatarUrl);
}

} // namespace velmora
