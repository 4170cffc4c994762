#pragma once

#include "engine/ui/graphics/Image.h"
#include "notices/server/contests/GuildDuelResult.h"
#include "ui_kit/indicators/RewardChip.h"

namespace velmora {

/// One page of the notice of finished club duels.
class InformPopupGuildDuelView : public Component {
public:
    void PopulateData(const GuildDuelResult& duel);

private:
    PIECE(Label, txtDescription);
    PIECE(Label, txtLabel);
    PIECE(RewardChip, fameRibbon);
    PIECE(Image, imgTrophy);
};

} // namespace velmora
