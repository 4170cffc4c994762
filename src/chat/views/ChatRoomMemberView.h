#pragma once

#include "chat/model/ChatRoomMemberData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/lists/ListView.h"

namespace velmora {

class ChatRoomView;
class PictureView;

/// A member of the open room, or a lady of its mute or ban list with her quick button.
class ChatRoomMemberView : public CellView {
public:
    void BindData(const ChatRoomMemberPtr& memberData);
    const ChatRoomMemberPtr& Member() const { return memberData; }
    Node* OptionsAnchor() const { return options->node; }

    Ref<ChatRoomView> roomViewController;
    PROPERTY(Color, HighlightedColor, Color::FromBytes(255, 0, 132));
    PROPERTY(Color, NormalColor, Color::FromBytes(114, 30, 122));

private:
    void OnCreate() override;

    PIECE(Label, txtMemberName);
    PIECE(PictureView, rawAvatar);
    PIECE(Button, options);
    PIECE(Button, removeMute);
    PIECE(Button, removeBan);
    ChatRoomMemberPtr memberData;
};

} // namespace velmora
