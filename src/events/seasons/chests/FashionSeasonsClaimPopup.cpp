/*
 * Shows a claimed chest opening and its rewards flying out. Show resets the popup, parses the
 * claimed rewards, dresses the chest group that fits the type and plays "Open". From there the
 * animation's events call the steps that swap the chest's pictures, launch the rewards and show
 * the warning. A tap fades the rewards and plays "Hide", whose "Hidden" event closes the popup;
 * blockHide holds taps off while a mystery item is revealed.
 */
#include "events/seasons/chests/FashionSeasonsClaimPopup.h"

#include "core/text/Translation.h"
#include "engine/ui/graphics/Group.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"

namespace velmora {
namespace {

// The four pictures of each chest group, in their template's order.
enum ChestPicture { Closed, TopReached, TopOpened, Bottom };

constexpr float kMysteryWait = 0.5f;
constexpr float kMysteryReveal = 3;

// A group with fewer pictures than the enum names is allowed: an index past its end is ignored.
void Picture(const std::vector<Ref<Image>>& pictures, ChestPicture which, bool active) {
    if (which < std::ssize(pictures)) pictures[which]->SetActive(active);
}

} // namespace

REGISTER_COMPONENT(FashionSeasonsClaimPopup);

void FashionSeasonsClaimPopup::OnCreate() {
    // Gives each thumbnail one alpha and one position tween, reusing those it already has. They
    // are stored in the order of thumbs, so one index fits all three lists. The delays stagger the
    // rewards: index 3 waits 3 * 0.06 = 0.18 seconds.
    for (int index = 0; index < std::ssize(thumbs); ++index) {
        Node& thumb = *thumbs[index]->node;
        auto* alpha = thumb.Get<BetweenAlpha>();
        auto* position = thumb.Get<BetweenGlobalPosition>();
        if (!alpha) alpha = thumb.Add<BetweenAlpha>();
        if (!position) position = thumb.Add<BetweenGlobalPosition>();
        alpha->From = 0;
        alpha->To = 1;
        alpha->Delay = RewardDelay * float(index);
        position->Delay = RewardDelay * float(index);
        alphaTweens.emplace_back(alpha);
        positionTweens.emplace_back(position);
    }
    popupAnimator->On("ManageObjectsAfterShow", this, [this] { ManageObjectsAfterShow(); });
    popupAnimator->On("ChangeChestTop", this, [this] { ChangeChestTop(); });
    popupAnimator->On("StartRewardAnimation", this, [this] { StartRewardAnimation(); });
    popupAnimator->On("ShowWarningMessage", this, [this] { ShowWarningMessage(); });
    popupAnimator->On("Hidden", this, [this] {
        popupAnimator->SetEnabled(false);
        popup->Hide();
    });
    btnTapArea->onClick.Connect(this, [this] {
        FadeOutRewards();
        StartHideAnimation();
    });
}

int FashionSeasonsClaimPopup::ShownRewards() const {
    // The smallest of the three sizes keeps later indexing in range: 7 rewards with 6 thumbnails
    // and 6 places give 6.
    return int(std::min({rewardsData.size(), thumbs.size(), thumbPositions.size()}));
}

// Counts what the chest's record lists, which can differ from what the claim gave. Without a chest
// it is 0.
int FashionSeasonsClaimPopup::ListedRewards() const {
    const size_t listed = currentChest ? currentChest->Rewards().size() : 0;
    return int(std::min({listed, thumbs.size(), thumbPositions.size()}));
}

void FashionSeasonsClaimPopup::Reset() {
    currentChest = nullptr;
    rectChest->SetAnchoredPosition(ChestMidScreenPosition);
    rectChest->SetScale(1);
    if (auto* group = rectChest->Get<Group>()) group->SetAlpha(1);
    goExplosion->SetActive(false);
    goPremiumChest->SetActive(false);
    goChest->SetActive(false);
    // Both groups go blank here, so that Show has just the closed picture to switch on.
    for (const auto* pictures : {&imgPremiumChest, &imgChest})
        for (const Ref<Image>& picture : *pictures) picture->SetActive(false);
    popupAnimator->SetEnabled(false);
    for (const Ref<Node>& place : thumbPositions) place->SetActive(false);
    for (const Ref<FashionSeasonsRewardThumbView>& thumb : thumbs) thumb->SetActive(false);
    warningMessage.clear();
    txtWarning->SetActive(false);
    blockHide = false;
}

void FashionSeasonsClaimPopup::Show(FashionSeasonsChestView& chest, const Json& rawClaimedRewardsData,
                                    const std::string& warning) {
    // Must come before the assignments below, as it clears the chest and the warning.
    // ListedRewards in turn needs currentChest set.
    Reset();
    currentChest = &chest;
    rewardsData = FashionSeasonsRewardData::ParseList(rawClaimedRewardsData);
    warningMessage = warning;

    // What the chest lists has its places, and so has what it gave, as far as there are places.
    const int places = std::max(ListedRewards(), ShownRewards());
    // With 3 rewards to the first row, a fourth place brings in the second row.
    goSecondRow->SetActive(places > RewardsInFirstRow);
    for (int index = 0; index < places; ++index) thumbPositions[index]->SetActive(true);

    const bool isPremium = chest.Type() == ChestType::Premium;
    (isPremium ? goPremiumChest : goChest)->SetActive(true);
    const auto& pictures = isPremium ? imgPremiumChest : imgChest;
    // Follows the order of ChestPicture; the top sprite stands twice, once for the reached and
    // once for the opened picture.
    const SpritePtr sprites[] = {chest.closedSprite, chest.topSprite, chest.topSprite, chest.bottomSprite};
    for (int index = 0; index < std::min<int>(4, std::ssize(pictures)); ++index)
        pictures[index]->SetSprite(sprites[index]);
    Picture(pictures, Closed, true);

    // Reset switched the animator off, so it is enabled again before it plays.
    popupAnimator->SetEnabled(true);
    popupAnimator->Play("Open");
    SoundManager::instance->PlayOneShot(openSound);
    popup->Show();
    GUIManager::instance->SetPerformance(Performance::High, 3);
}

void FashionSeasonsClaimPopup::ManageObjectsAfterShow() {
    // Both groups are changed without asking which is in use, since the other one's parent node is
    // inactive.
    for (const auto* pictures : {&imgPremiumChest, &imgChest}) {
        Picture(*pictures, Closed, false);
        Picture(*pictures, TopOpened, false);
        Picture(*pictures, Bottom, true);
        Picture(*pictures, TopReached, true);
    }
}

void FashionSeasonsClaimPopup::ChangeChestTop() {
    goExplosion->SetActive(true);
    for (const auto* pictures : {&imgPremiumChest, &imgChest}) {
        Picture(*pictures, TopReached, false);
        Picture(*pictures, TopOpened, true);
    }
}

void FashionSeasonsClaimPopup::StartRewardAnimation() {
    // A claim that gives more than the popup has places for shows those that fit.
    for (int index = 0; index < ShownRewards(); ++index) {
        thumbs[index]->PopulateData(rewardsData[index], false);
        thumbs[index]->SetActive(true);
        if (rewardsData[index].type == ChestRewardType::RandomCollectionItem) StartRoutine(RevealMystery(index));
        BetweenGlobalPosition& position = *positionTweens[index];
        // The world positions are read now rather than in OnCreate, so the flight starts where the
        // chest stands at this step of the animation.
        position.From = rectChest->WorldPosition();
        position.To = thumbPositions[index]->WorldPosition();
        position.ResetToBeginning();
        position.PlayForward();
        BetweenAlpha& alpha = *alphaTweens[index];
        // FadeOutRewards sets the delay to 0, so the stagger has to be restored for the next
        // opening.
        alpha.Delay = RewardDelay * float(index);
        alpha.ResetToBeginning();
        alpha.PlayForward();
    }
}

void FashionSeasonsClaimPopup::ShowWarningMessage() {
    Translation::SetText(txtWarning, warningMessage);
    txtWarning->SetActive(!warningMessage.empty());
}

void FashionSeasonsClaimPopup::FadeOutRewards() {
    if (blockHide) return;
    for (int index = 0; index < ListedRewards(); ++index) {
        BetweenAlpha& alpha = *alphaTweens[index];
        // Without the delay the rewards fade together, from the end value of 1 back to 0.
        alpha.Delay = 0;
        alpha.ResetToEnd();
        alpha.PlayReverse();
    }
}

void FashionSeasonsClaimPopup::StartHideAnimation() {
    if (blockHide) return;
    GUIManager::instance->SetPerformance(Performance::High, 1);
    // A tap during "Hide" closes the popup at once. In another state the tap counts only when that
    // animation has run through: at a normalised time of 0.4 it does not start "Hide".
    if (popupAnimator->State() == "Hide") {
        popupAnimator->SetEnabled(false);
        popup->Hide();
        return;
    }
    if (popupAnimator->NormalisedTime() >= 1) popupAnimator->Play("Hide");
}

Routine FashionSeasonsClaimPopup::RevealMystery(int index) {
    // Taps are ignored from here until both waits are over, 0.5 + 3 = 3.5 seconds in all.
    blockHide = true;
    co_await Seconds(kMysteryWait);
    thumbs[index]->PlayMysteryReveal();
    GUIManager::instance->SetPerformance(Performance::High, 3);
    co_await Seconds(kMysteryReveal);
    blockHide = false;
}

} // namespace velmora
