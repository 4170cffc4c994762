#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/CellView.h"
#include "party/running/records/PartyChatMessageData.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// One message of the party's chat: hers to one side, another lady's with her face and her name, the host's name in
/// its own colour.
class PartyChatMessageItem : public CellView {
public:
    void Populate(const PartyChatMessageData& data);
    /// The height of the cell with that message, measured on this cell.
    float Measure(const PartyChatMessageData& data);
    /// "dd.MM.yy HH:mm" for a message of an earlier day, else "HH:mm".
    static std::string MessageTime(DateTime time, DateTime localNow);

    PROPERTY(Color, HostColor, Color::FromBytes(191, 22, 173, 255));
    PROPERTY(Color, DefaultColor, Color::FromBytes(178, 148, 181, 255));

private:
    void OnCreate() override;
    void OnAvatarClick();
    Label& TextOf(bool isMe) const { return isMe ? *txtOwnMessage : *text; }

    PIECE(Node, goOwn);
    PIECE(Node, goOther);
    PIECE(Label, nickname);
    PIECE(Label, time);
    PIECE(Label, text);
    PIECE(Label, txtOwnName);
    PIECE(Label, txtOwnMessage);
    PIECE(Label, txtOwnTime);
    PIECE(PictureView, avatar);
    PIECE(Button, btnAvatar);
    PROPERTY(float, textWidth, 400);
    PROPERTY(float, extraHeight, 100);

    std::string playerId;
};

} // namespace velmora
