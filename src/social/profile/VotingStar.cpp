/*
 * Draws a vote star as active or inactive, starts its pulse after a delay, and passes a press to
 * onVoteDone if one is set.
 */
#include "social/profile/VotingStar.h"

#include "engine/render/Sprites.h"

namespace velmora {

REGISTER_COMPONENT(VotingStar);

void VotingStar::OnCreate() {
    onClick.Connect(this, &VotingStar::OnClickVotingStar);
}

void VotingStar::ChangeStarStatus() {
    pulseVotingStar->SetPulsing(false);
    imgStar->SetSprite(Sprites::Load(isActive ? spriteActiveStar : spriteInactiveStar));
    txtVoteAmount->SetColor(isActive ? activeInk : inactiveInk);
}

void VotingStar::SetPulseAnimationActive(float startDelay) {
    StartRoutine(StartPulse(startDelay));
}

Routine VotingStar::StartPulse(float startDelay) {
    co_await Seconds(startDelay);
    // Read after the wait, not before it, so a star that became inactive during the delay does not
    // start to pulse.
    if (isActive) pulseVotingStar->SetPulsing(true);
}

void VotingStar::OnClickVotingStar() {
    if (onVoteDone) onVoteDone(*this);
}

} // namespace velmora
