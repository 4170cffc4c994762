#pragma once

#include "engine/ui/Label.h"
#include "guilds/records/GuildData.h"
#include "ui_kit/pictures/SmallGuildLogoFitter.h"

namespace velmora {

/// Another club's card, "Prefabs/Guilds/ClubCard": its logo, name, prestige, level, members of its places and their
/// average level. The duel's challenge, attack and defence show their opponent on it.
class ClubCardView : public Component {
public:
    void Show(const BasicGuildInfo& club);

private:
    PIECE(SmallGuildLogoFitter, guildLogo);
    PIECE(Label, txtClubName);
    PIECE(Label, txtFame);
    PIECE(Label, txtLevel);
    PIECE(Label, txtMembers);
    PIECE(Label, txtAverage);
};

} // namespace velmora
