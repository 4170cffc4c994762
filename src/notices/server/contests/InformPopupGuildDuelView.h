#pragma once

#include "engine/ui/graphics/Image.h"
#include "notices/server/RewardRibbon.h"
#include "notices/server/contests/GuildDuelResult.h"

namespace velmora {

/// One page of the notice of finished club duels.
class InformPopupGuildDuelView : public Component {
public:
    void PopulateData(const GuildDuelResult& duel);

private:
    PIECE(Label, txtDescription);
    PIECE(Label, txtLabel);
    PIECE(RewardRibbon, fameRibbon);
    PIECE(Image, imgTrophy);
};

} // namespace velmora
