#pragma once

#include "notices/server/Notice.h"
#include "ui_kit/indicators/RewardChip.h"

namespace velmora {

/// The welcome for a player who has registered.
class RegBonusInformPopup : public Notice {
private:
    void Fill(const Json& data) override;

    PIECE(RewardChip, diamondRibbon);
    PIECE(RewardChip, emeraldRibbon);
};

} // namespace velmora
