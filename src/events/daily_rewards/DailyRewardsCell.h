#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// One day of the login reward: done, today's, or still to come.
class DailyRewardsCell : public Component {
public:
    void SetHeader(int day);
    /// Today's cell grows above the others, glows and offers its claim.
    void SetCurrentDay();
    void SetPreviousDay();

    PIECE(Button, btnClaim);

private:
    PIECE(Node, previousDayOverlay);
    PIECE(Node, currentDayGlow);
    PIECE(BetweenRotation, raysRotation);
    PIECE(Image, imgDay);
    PIECE(Node, checkMark);
    PIECE(Label, txtDay);
    PIECES(Image, imgRewards);
    PROPERTY(float, currentDayScale, 1.3f);
};

} // namespace velmora
