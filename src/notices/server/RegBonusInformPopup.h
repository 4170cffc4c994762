#pragma once

#include "notices/server/Notice.h"
#include "notices/server/RewardRibbon.h"

namespace velmora {

/// The welcome for a player who has registered.
class RegBonusInformPopup : public Notice {
private:
    void Fill(const Json& data) override;

    PIECE(RewardRibbon, diamondRibbon);
    PIECE(RewardRibbon, emeraldRibbon);
};

} // namespace velmora
