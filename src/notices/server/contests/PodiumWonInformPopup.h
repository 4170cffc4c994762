#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "notices/server/Notice.h"

namespace velmora {

/// The lady has taken a place on a contest's podium.
class PodiumWonInformPopup : public Notice {
private:
    void Fill(const Json& data) override;

    PIECE(Image, imgCoronet);
    PIECE(Label, txtPlace);
    PIECE(Label, txtPodiumType);
    PIECE(Label, txtCoronet);
    PIECE(Label, txtReward);
};

} // namespace velmora
