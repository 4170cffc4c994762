#pragma once

#include "base/Callback.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "ui_kit/effects/repeating/PulseEffect.h"

namespace velmora {

/// One star of the podium vote, labelled with the rating that it gives.
class VotingStar : public Button {
public:
    void ChangeStarStatus();
    void SetPulseAnimationActive(float startDelay);
    void OnClickVotingStar();
    std::string Rating() const { return txtVoteAmount->Text(); }

    bool isActive = true;
    /// What a press does; none on her own profile.
    Callback<VotingStar&> onVoteDone;
    /// What the star was made to do, which the end of a cool-down looks for.
    enum class Role { None, Empty, Vote, LimitReached };
    Role role = Role::None;

    PIECE(Image, imgStar);
    PIECE(Label, txtVoteAmount);
    PIECE(PulseEffect, pulseVotingStar);

private:
    void OnCreate() override;
    Routine StartPulse(float startDelay);

    PROPERTY(std::string, spriteActiveStar, "Icons/Ui/StarFilled");
    PROPERTY(std::string, spriteInactiveStar, "Icons/Ui/Star");
    PROPERTY(Color, activeInk, {});
    PROPERTY(Color, inactiveInk, {});
};

} // namespace velmora
