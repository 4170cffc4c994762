// The profile's introduction on her first visit: she visits another lady, comments on her and votes for her look.
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "engine/text/RichText.h"
#include "engine/ui/InputField.h"
#include "engine/ui/controls/Button.h"
#include "social/comments/CommentController.h"
#include "social/profile/ProfilePopupController.h"
#include "tutorial/ScriptReadings.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScripts.h"

namespace velmora {
namespace {

// Registers the script while the program loads; nothing below reads the flag.
const bool added = TutorialScripts::Add(TutorialMainStep::ProfileFirstVisit,
                                        {"Profile_FirstVisit_200091", [](Tutorial& t) { return t.IntroToProfile(); }});

// Either identifier is enough. The lady's own is a number here and text in the profile, so it is
// converted first: 42 matches "42".
bool IsOwn(const ProfilePopupController& profile) {
    return profile.LadyId == std::to_string(PlayerData.lady_id) || profile.PlayerId == PlayerData.playerId;
}

} // namespace

// Each stage opens one control and waits for its effect. Where a check finds the profile closed,
// the tutorial is taken down without marking the step, so only the OK at the end completes it.
Routine Tutorial::IntroToProfile() {
    InstallSceneLoadingHook();
    isWaitingForSceneLoading = true;
    BlockEverything();
    co_await Until([this] { return !isWaitingForSceneLoading; });
    co_await Seconds(0.3);
    Ref<ProfilePopupController> profile = FindAnywhere<ProfilePopupController>();
    if (!profile) co_return DestroyTutorial();

    // She may have arrived on her own profile or on another lady's; the second wording names that
    // lady, with her name escaped so that its characters are not read as markup.
    ShowBigTooltip(IsOwn(*profile)
                       ? Translate("tutorial_profile_check_other_lady")
                       : Translate("tutorial_profile_other_check_other_lady", EscapeMarkup(profile->LadyName)),
                   {0, 420});
    BlockAroundTarget(profile->btnRandomLady->node);
    ShowHand(profile->btnRandomLady->node, HandType::LeftHand);
    // The routine does not suspend between opening the button and raising the flag, so her tap
    // cannot come in between and have its loading missed.
    isWaitingForSceneLoading = true;
    // The next lady loads into the same panel, so `profile` stays in use afterwards; it empties
    // only if the panel is closed.
    co_await Until([this, profile] { return !profile || !isWaitingForSceneLoading; });
    if (!profile) co_return DestroyTutorial();

    HideTooltips();
    ShowBigTooltip(Translate("tutorial_profile_gocomment"), {0, 250});
    // Tabs stand side by side: a margin would open the next one too.
    BlockAroundTarget(profile->rectSocialBtn, Insets{});
    ShowHand(profile->rectSocialBtn, HandType::RightHand);
    profile->StopVotingStarsAnimation();
    co_await Until([profile] { return !profile || IsShown(profile->commentsController->node); });
    if (!profile) co_return DestroyTutorial();

    HideTooltips();
    // This plain reference is valid only while the profile lives. It is taken after a check and
    // not used beyond the next wait, where the profile may close.
    CommentController& comments = *profile->commentsController;
    comments.PreloadCommentInputForTutorial();
    // The field and its send button stand in one row.
    BlockAroundTarget(comments.commentInputField->node->Parent());
    ShowHand(comments.rectSendBtn, HandType::LeftHand);
    co_await Until([] { return TutorialData.isProfileCommentClicked; });
    if (!profile) co_return DestroyTutorial();

    HideAll();
    ShowBigTooltip(Translate("tutorial_profile_rate_profile"), {0, 250});
    BlockAroundTarget(profile->rectProfileBtn, Insets{});
    ShowHand(profile->rectProfileBtn, HandType::RightHand);
    co_await Until([profile] { return !profile || IsShown(profile->goProfileView); });
    if (!profile) co_return DestroyTutorial();

    HideHand();
    // The opening spans the parent of the stars, not one star, so the vote is hers to choose and
    // the hand is put away.
    BlockAroundTarget(profile->goVotingStarsParent);
    // Nothing after this wait touches the profile, so it needs no check here.
    co_await Until([] { return TutorialData.isProfileVoteButtonClicked; });

    ShowBigTooltip(Translate("tutorial_profile_finish"), {0, 250}, true, Translate("Global_Ok"),
                   {this, [this] {
                        // Runs on the OK, after the routine itself has ended, which is why it
                        // captures only the tutorial and none of the routine's locals.
                        MarkStepAsCompleted();
                        TutorialData.isProfileFirstVisited = true;
                        DestroyTutorial();
                    }});
}

} // namespace velmora
