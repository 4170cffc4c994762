/*
 * Shows one club member as a list row that can be bound again to another member, and hands a tap
 * on its options button to whoever listens on onOptions.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/CellView.h"
#include "guilds/records/GuildData.h"
#include "ui_kit/indicators/LadyConnectionStatus.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// Puts a member's role, crown, online dot and portrait on a row, card or dialog.
struct MemberFaces {
    static std::string RoleText(MemberRole role);
};

/// One row of the members list.
class MemberView : public CellView {
public:
    // A position of 0 hides the number, and a position equal to the club's member count hides the
    // separator.
    void BindData(const MemberData& memberData, const GuildData& guildData, int position);
    void OpenMemberProfile();
    // Changes the stored record alone; the role label and crown follow at the next BindData.
    void ChangeRole(MemberRole newRole);

    Signal<MemberView*> onOptions;
    MemberData memberData;

    PROPERTY(Color, PresidentRoleColor, Color::FromBytes(215, 162, 3, 255));
    PROPERTY(Color, DefaultRoleColor, Color::FromBytes(155, 102, 161, 255));
    PIECE(Label, txtPosition);
    PIECE(PictureView, avatar);
    PIECE(Label, txtName);
    PIECE(Label, txtLevel);
    PIECE(Node, goRole);
    PIECE(Label, txtRole);
    PIECE(Node, goCrown);
    PIECE(LadyConnectionStatus, onlineStatus);
    PIECE(Node, goSeparator);
    PIECE(Button, btnOptions);
    // A row may lack these pieces, so BindData tests each before using it.
    OPTIONAL_PIECE(Node, goParticipation);
    OPTIONAL_PIECE(Node, goPhotos);
    OPTIONAL_PIECE(Label, txtPhotos);

private:
    void OnCreate() override;
};

} // namespace velmora
