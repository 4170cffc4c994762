/*
 * Builds the voting stars from the server's podium data and sends the vote when one is tapped.
 * UpdateVoting decides between open, cooling down and closed, then has SetStars make the stars and
 * tie those on another lady's profile to the handler for their role. An accepted vote repaints the
 * stars and raises the shown rating without asking for new data. When the cool-down ends, the
 * stars already standing are switched to voting instead of being rebuilt.
 */
#include "social/profile/PodiumVote.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"
#include "social/profile/ProfilePopupController.h"
#include "store/talents/TalentViewController.h"

namespace velmora {

REGISTER_COMPONENT(PodiumVote);

void PodiumVote::OnCreate() {
    // Kept hidden as the template that SetStars copies; each copy is shown once it is set up.
    votingStarPrefab->SetActive(false);
    btnTalents->onClick.Connect(this, &PodiumVote::OnClickOpenTalents);
}

void PodiumVote::UpdateVoting(const Json& podium, bool isOwn) {
    isOwnProfile = isOwn;
    // Voting counts as open unless the answer says status "0", so the state of the profile shown
    // before does not linger.
    isAvailableVoting = true;
    const bool hasWonAllPrizes = EqualsIgnoringCase(podium["hasWonAllPrizes"].Text(), "True");
    bool isCoolingDown = false;
    const Json& availability = podium["isAvailableVoting"];
    if (availability.IsObject() && availability["status"].Text() == "0") {
        if (availability.Has("message")) voteErrorMessage = availability["message"].Text();
        isAvailableVoting = false;
        const int timeLeft = availability.TryGetInt("time_left");
        // A closed vote with no time left is no cool-down: it ends in the three empty stars below,
        // whose tap shows the message kept here.
        if (timeLeft >= 1) {
            // A countdown already running is left to finish, not started again by a second update.
            if (!voteLimitTimer->IsCounting()) {
                voteLimitTimer->StartCountdown(timeLeft, this, {this, &PodiumVote::OnVoteLimitReachedCooldownReset});
            }
            isCoolingDown = true;
        }
    }
    // SetStars only appends, so the old stars must go first.
    DestroyStars();
    goVotingStarsParent->SetActive(true);
    if (podium.Has("rating")) txtRatingValue->SetText(podium["rating"].Text());
    goRatinglabel->SetActive(!hasWonAllPrizes);
    goTalentsContainer->SetActive(isOwn);

    std::vector<std::string> ratings;
    for (const Json& rating : podium["availableVoteRatings"].Items()) ratings.push_back(rating.Text());
    if (isOwn) {
        SetStars(ratings, false);
        // SetStars has just made them active and, on her own profile, given them no handler. Here
        // they turn grey.
        for (const Ref<VotingStar>& star : votingStars) {
            star->isActive = false;
            star->ChangeStarStatus();
        }
        goTalentsContainer->SetAsLastSibling();
    } else if (isAvailableVoting || isCoolingDown) {
        SetStars(ratings, false);
    } else {
        // The three blank texts matter by their number: they make three stars.
        SetStars({"", "", ""}, true);
    }
}

void PodiumVote::DestroyStars() {
    for (const Ref<VotingStar>& star : votingStars) {
        if (star) star->node->Destroy();
    }
    votingStars.clear();
}

void PodiumVote::SetStars(const std::vector<std::string>& ratings, bool emptyStars) {
    for (size_t a = 0; a < ratings.size(); ++a) {
        auto* star = Utilities::AddChild(goVotingStarsParent, votingStarPrefab);
        // Takes the ratings from the back: with "5", "10", "20" the first star shows "20" and the
        // last "5".
        star->txtVoteAmount->SetText(ratings[ratings.size() - 1 - a]);
        star->isActive = !emptyStars;
        star->ChangeStarStatus();
        if (!isOwnProfile) {
            using Role = VotingStar::Role;
            // Blank stars come first in the choice. Otherwise a vote that is not available can
            // only be cooling down, as UpdateVoting sends the closed case here as blank.
            star->role = emptyStars ? Role::Empty : isAvailableVoting ? Role::Vote : Role::LimitReached;
            switch (star->role) {
                case Role::Empty: star->onVoteDone = {this, &PodiumVote::OnEmptyStarPressed}; break;
                case Role::Vote: star->onVoteDone = {this, &PodiumVote::OnVoteStarPressed}; break;
                default: star->onVoteDone = {this, &PodiumVote::OnVotePressedWhenLimitIsReached}; break;
            }
        }
        star->SetActive(true);
        // Staggers the pulses: the stars begin at 0, 0.5, 1 seconds and so on.
        if (!emptyStars) star->SetPulseAnimationActive(static_cast<float>(a) * StarAnimationDelay);
        votingStars.emplace_back(star);
    }
}

void PodiumVote::StopVotingStarsAnimation() {
    for (const Ref<VotingStar>& star : votingStars) {
        if (star) star->StopAllRoutines();
    }
}

void PodiumVote::OnVoteStarPressed(VotingStar& star) {
    // The popup's flag, not one of the vote's own: while another lady is on her way in, the popup already names her,
    // and these stars would vote for her unseen.
    if (popup->isLoadingRequest) return;
    currentVote = star.Rating();
    // Taken before the request goes out and given back in its end handler rather than in
    // OnVotingDone, which has several early returns.
    popup->isLoadingRequest = true;
    // The answer holds a Ref to the star, since UpdateVoting may have destroyed it by then.
    WebCom::instance->Request(this, "contest/podium/vote", {{"lady_id", popup->LadyId}, {"rating", currentVote}},
                              [this, star = Ref(&star)](const Json& answer) { OnVotingDone(answer, star); },
                              {.onEnd = {this, [this] { popup->isLoadingRequest = false; }}});
}

void PodiumVote::OnEmptyStarPressed(VotingStar&) {
    GUIManager::instance->ShowNotification(voteErrorMessage);
}

void PodiumVote::OnVotePressedWhenLimitIsReached(VotingStar&) {
    voteLimitPopup->Show();
}

void PodiumVote::OnVoteLimitReachedCooldownReset() {
    if (voteLimitPopup->IsActive()) voteLimitPopup->Hide();
    // Only the stars of the cool-down vote now: her own grey stars and the empty ones of a closed vote stay as they
    // are.
    for (const Ref<VotingStar>& star : votingStars) {
        if (!star || star->role != VotingStar::Role::LimitReached) continue;
        star->role = VotingStar::Role::Vote;
        star->onVoteDone = {this, &PodiumVote::OnVoteStarPressed};
    }
}

void PodiumVote::OnVotingDone(const Json& answer, const Ref<VotingStar>& voted) {
    if (!answer.IsObject()) return;
    if (Ports::tutorial->Exists()) TutorialData.isProfileVoteButtonClicked = true;
    if (!IsAccepted(answer)) return ShowMessage(answer);
    // The star went while the vote was on its way, so there is nothing here to repaint.
    if (!voted) return;
    voted->isActive = true;
    for (const Ref<VotingStar>& star : votingStars) {
        if (!star) continue;
        star->pulseVotingStar->SetPulsing(false);
        star->pulseVotingStar->node->SetScale(1);
        // Compared by rating: the stars that differ from the vote given turn inactive.
        if (star->Rating() != voted->Rating()) star->isActive = false;
        star->ChangeStarStatus();
    }
    // Added up from the text on screen: "120" and a vote of "5" give "125".
    const int total = std::atoi(txtRatingValue->Text().c_str()) + std::atoi(voted->Rating().c_str());
    txtRatingValue->SetText(std::to_string(total));
}

void PodiumVote::OnClickOpenTalents() {
    TalentViewController::Instance()->Open(TalentViewController::CharismaTalentId);
}

} // namespace velmora
