/*
 * Declares a recyclable list cell that holds the shared pointer to the room it was last given, so
 * that a tap or a later update can find the record through it. Its icon nodes and guild logo stand
 * for alternatives chosen through private helpers.
 */
#pragma once

#include "chat/model/ChatRoomData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/lists/ListView.h"

namespace velmora {

class SmallGuildLogoFitter;

/// A row of the rooms home: a joined room, the title over the suggested rooms, or a suggested room.
class ChatJoinedRoomView : public CellView {
public:
    // The capture group takes the file name without its folder or ending: from "/abc-12-3.png" it
    // yields "abc-12-3", three to five lowercase letters and then two numbers of one or two
    // digits.
    static constexpr char RegexGuildLogoPattern[] = R"(\/([a-z]{3,5}-[0-9]{1,2}-[0-9]{1,2}).png)";

    void Populate(const ChatRoomPtr& roomData);
    void SetNotifications(int amount);
    const ChatRoomPtr& Room() const { return roomData; }

private:
    void OnCreate() override;
    void LoadIcon();
    void LoadLogo();
    void SetIconActive(bool defaultIcon, bool createdIcon, bool partyIcon, bool guildIcon);
    void SetSuggestedRoomsTitleActive(bool isActive);

    PIECE(Button, button);
    PIECE(Node, goRow);
    PIECE(Node, goDefaultIcon);
    PIECE(Node, goCreatedIcon);
    PIECE(Node, goPartyIcon);
    PIECE(SmallGuildLogoFitter, smallGuildLogoFitter);
    PIECE(Label, roomName);
    PIECE(Label, txtMembers);
    PIECE(Node, notificationIcon);
    PIECE(Label, notReadMessages);
    PIECE(Node, goSuggestedRoomsTitle);
    ChatRoomPtr roomData;
};

} // namespace velmora
