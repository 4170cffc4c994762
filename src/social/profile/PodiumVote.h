#pragma once

#include <vector>

#include "core/state/records/ProfileData.h"
#include "engine/ui/Label.h"
#include "social/profile/VotingStar.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class ProfilePopupController;

/// The podium vote on another lady's profile: a star for each rating she may give, or the closed and cool-down states.
/// On her own profile the stars are grey and the way to her talents follows them.
class PodiumVote : public Component {
public:
    static constexpr float StarAnimationDelay = 0.5f;

    void UpdateVoting(const Json& podium, bool isProfileOfCurrentPlayer);
    void StopVotingStarsAnimation();
    void OnClickOpenTalents();

    PIECE(Node, goVotingStarsParent);
    /// Hidden by the profile while the next lady loads.
    PIECE(Node, goRatinglabel);
    std::vector<Ref<VotingStar>> votingStars;
    Ref<ProfilePopupController> popup;

private:
    void OnCreate() override;
    void DestroyStars();
    void SetStars(const std::vector<std::string>& ratings, bool emptyStars);
    void OnVoteStarPressed(VotingStar& star);
    void OnEmptyStarPressed(VotingStar& star);
    void OnVotePressedWhenLimitIsReached(VotingStar& star);
    void OnVoteLimitReachedCooldownReset();
    void OnVotingDone(const Json& answer, const Ref<VotingStar>& star);

    PIECE(Label, txtRatingValue);
    PIECE(PopupController, voteLimitPopup);
    PIECE(Timer, voteLimitTimer);
    PIECE(VotingStar, votingStarPrefab);
    PIECE(Node, goTalentsContainer);
    PIECE(Button, btnTalents);
    bool isAvailableVoting = true;
    bool isOwnProfile = false;
    std::string voteErrorMessage;
    std::string currentVote;
};

} // namespace velmora
