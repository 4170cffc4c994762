#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/scroll/CellView.h"
#include "guilds/records/SmallGuildData.h"
#include "ui_kit/pictures/SmallGuildLogoFitter.h"

namespace velmora {

/// One club of the club list: rank, logo, name, prestige, level and members over capacity.
class SimpleGuildView : public CellView {
public:
    void Populate(const SmallGuildData& data);

    SmallGuildData guildData;
    PIECE(Label, txtPosition);
    PIECE(Label, txtGuildName);
    PIECE(Label, txtFame);
    PIECE(Label, txtLevel);
    PIECE(Label, txtCapacity);
    PIECE(SmallGuildLogoFitter, smallGuildLogoFitter);
};

} // namespace velmora
