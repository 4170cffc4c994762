#pragma once

#include "chat/model/ChatMessageData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/lists/ListView.h"

namespace velmora {

class PictureView;

/// One message: her own on the right, another lady's on the left with her avatar, which opens her options.
class ChatMessageCellView : public CellView {
public:
    void Populate(const ChatMessagePtr& message);
    /// "HH:mm  dd.MM.yy" in the device's time zone.
    static std::string FormatTime(DateTime time);
    /// The height of the row without its gaps, as this cell lays the message out.
    float MeasureHeight(ChatMessageData& message);
    PROPERTY(float, framing, 72);

    ChatMessagePtr Data;

private:
    void OnCreate() override;

    PIECE(Node, goSent);
    PIECE(Node, goReceived);
    PIECE(Label, txtSentTime);
    PIECE(Label, txtSentMessage);
    PIECE(Label, txtUsername);
    PIECE(Label, txtTime);
    PIECE(Label, txtMessage);
    PIECE(PictureView, avatar);
    PIECE(Button, btnAvatar);
    PIECE(Node, goContent);
};

} // namespace velmora
