/*
 * Draws one quest as a row and acts on its interact button. Set copies the record into
 * currentQuestData, and the completed look, the reward flight and the click routing read that
 * copy, so Set has to run before them. A click is routed by the quest's id to a scene, a panel or
 * a social page. The two social ids also send a request, and an accepted answer completes the
 * quest locally, draws the row again and raises onFollowed. The claim button is only shown or
 * hidden here.
 */
#include "events/seasons/quests/DailyQuestView.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/Signals.h"
#include "core/state/ApartmentData.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/state/StaticData.h"
#include "core/text/Utilities.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "shell/rewards/RewardAnimations.h"
#include "store/boosters/PopularityBoostersController.h"

namespace velmora {
namespace {

void GoTo(const std::string& scene) {
    GUIManager::instance->TransitionToNextScene(scene);
}

void CloseAll() {
    GUIManager::instance->CloseAllPanelOpenPanels();
}

} // namespace

REGISTER_COMPONENT(DailyQuestView);

void DailyQuestView::OnCreate() {
    goInteractBtn->onClick.Connect(this, &DailyQuestView::OnClick);
}

// The four parts are switched off first, so a row that is filled again keeps nothing of its former
// state. After that a rewarded quest turns on only the completed part, and any other status turns
// on the active part with one of the two buttons.
void DailyQuestView::Set(const DailyQuestData& questData) {
    currentQuestData = questData;
    canvasGroup->SetAlpha(1);
    for (Node* part : {goActive.Get(), goCompleted.Get(), goInteractBtn->node, goGetRewardBtn->node})
        part->SetActive(false);
    if (questData.status == DailyQuestStatus::Rewarded) {
        goCompleted->SetActive(true);
        txtCompletedTitle->SetText(questData.title);
        return;
    }
    goActive->SetActive(true);
    txtTitle->SetText(questData.title);
    // A required score of 0 gives an empty bar instead of a division by zero. A score of 3 out of
    // 4 fills 0.75.
    const float required = float(questData.requiredScore);
    imgProgressFill->SetFillAmount(required > 0 ? float(questData.currentScore) / required : 0);
    txtProgress->SetText(std::to_string(questData.currentScore) + "/" + std::to_string(questData.requiredScore));
    txtRewardAmount->SetText(Utilities::FormatNumbers(questData.rewardData.amount, true));
    // Exactly one button shows. Only Completed offers the claim; the other statuses that get this
    // far, Failed and RepeatCompleted included, keep the interact button.
    const bool isClaimable = questData.status == DailyQuestStatus::Completed;
    goGetRewardBtn->SetActive(isClaimable);
    goInteractBtn->SetActive(!isClaimable);
}

// Changes the look only: the status in currentQuestData stays as it was. The row also moves behind
// its siblings, to the end of their order.
void DailyQuestView::SetToComplete() {
    goActive->SetActive(false);
    goCompleted->SetActive(true);
    txtCompletedTitle->SetText(currentQuestData.title);
    canvasGroup->SetAlpha(1);
    node->SetAsLastSibling();
}

// Both flights borrow the one shared fashionSeasonKeysAnimation, so its targets are saved first
// and put back afterwards. particlesTarget is switched between the flights and returns as soon as
// both are started, while scalingTarget returns through the restore action. Without a bar only the
// chest flight runs.
void DailyQuestView::StartRewardAnimation(Node* trHeaderChest, Node* trDailyProgressBar, Action onFirstPrticleChestAnim,
                                          Action onFirstParticleBarAnim) {
    RewardAnimations& animations = *RewardAnimations::Instance;
    AnimationParameters& keys = *animations.fashionSeasonKeysAnimation;
    const Ref<Node> target = keys.particlesTarget;
    const Ref<Node> scaling = keys.scalingTarget;
    // No target pulses during these flights.
    keys.scalingTarget = nullptr;
    const Vec2 start = trKeyIcon->WorldPosition();
    const int amount = currentQuestData.rewardData.amount;
    if (trDailyProgressBar) {
        keys.particlesTarget = trDailyProgressBar;
        animations.IncreaseFashionSeasonKeysAnimation(start, amount, LerpType::Lerp, onFirstParticleBarAnim);
    }
    keys.particlesTarget = trHeaderChest;
    const Ref<AnimationParameters> parameters = &keys;
    // This action can run after the method has returned, so it holds its own copy of the old
    // target and checks that the parameters still exist.
    const Action restore{parameters, [parameters, scaling] {
                             if (parameters) parameters->scalingTarget = scaling;
                         }};
    // A false result means that the restore action is run here instead, so the shared parameters
    // do not stay without their scaling target.
    if (!animations.IncreaseFashionSeasonKeysAnimation(start, amount, LerpType::Lerp, onFirstPrticleChestAnim, restore))
        restore();
    keys.particlesTarget = target;
    SoundManager::instance->PlayOneShot(increaseSound);
}

// Ids are compared as text, and several can lead to the same place. An id that is not listed does
// nothing.
void DailyQuestView::OnClick() {
    const std::string& id = currentQuestData.id;
    if (id == "400001") return GoTo("Arena");
    if (id == "400002") {
        // Written before the transition begins, so the value is in place when the next scene
        // loads.
        StaticData.storeType = StoreType::Lady;
        return GoTo("BeautySalon");
    }
    if (id == "400003") {
        // Without a boyfriend there is no panel to open, so the quest leads to the clubs instead.
        if (!PlayerData.hasBoyfriend) return GoTo("Clubs");
        CloseAll();
        return Ports::onOpenBoyfriend();
    }
    if (id == "400004") return GoTo("LeaguesRanking");
    if (id == "400005" || id == "400006" || id == "400024") return PopularityBoostersController::Instance()->Open(0);
    if (id == "400008") return GoTo("LuckyCards");
    if (id == "400010") return GoTo("FashionMachine");
    if (id == "400012" || id == "400025") {
        CloseAll();
        return GUIManager::instance->OpenRandomLadyProfile();
    }
    if (id == "400013") {
        CloseAll();
        return GUIManager::instance->OnPopularityClick();
    }
    if (id == "400014" || id == "400015") return GoTo("BeautyPageant");
    if (id == "400016" || id == "400019") return GoTo("MallStore");
    if (id == "400017") return GUIManager::instance->OnVipShopClick(2);
    if (id == "400018") return GUIManager::instance->OnVipShopClick(0);
    if (id == "400020") {
        ApartmentData.ladyID = StaticData.selectedProfileLadyId;
        return GoTo("Apartment");
    }
    if (id == "400021") return GUIManager::instance->OpenDailyWheel();
    if (id == "400022") return GUIManager::instance->OpenCamera();
    if (id == "400023") {
        StaticData.storeType = StoreType::Lady;
        return GoTo("Wardrobe");
    }
    // The page opens at once; the follow counts when the server says so.
    if (id == "400026") {
        OpenSocialMedia("facebook");
        Platform::Current().device.OpenUrl(ServerData.social_facebook_page);
    }
    if (id == "400027") {
        OpenSocialMedia("instagram");
        Platform::Current().device.OpenUrl(ServerData.social_instagram);
    }
}

// The request is not bound to the row's lifetime, so its answer is handled even if the row is
// destroyed meanwhile. That is why the callback holds a checked reference and not a bare this. An
// answer that is not an object changes nothing, and a refusal only shows its message; otherwise
// the notification flags are asked for again, with or without the row.
void DailyQuestView::OpenSocialMedia(const std::string& socialMediaType) {
    const Ref<DailyQuestView> row = this;
    WebCom::instance->Request(Forever(), "social/follow", {{"social_type", socialMediaType}},
                              [row](const Json& answer) {
                                  if (!answer.IsObject()) return;
                                  if (IsRefusal(answer)) return ShowMessage(answer);
                                  if (row) row->OnFollowDone(answer);
                                  GUIManager::instance->GetNotificationsFlags();
                              });
}

// The answer's content is not read. The score is raised to the goal locally, so 0/1 becomes 1/1,
// and both fields must be written before Set, which picks the claim button from the status.
// onFollowed comes last, when the row is already redrawn and first among its siblings.
void DailyQuestView::OnFollowDone(const Json&) {
    currentQuestData.currentScore = currentQuestData.requiredScore;
    currentQuestData.status = DailyQuestStatus::Completed;
    Set(currentQuestData);
    node->SetAsFirstSibling();
    onFollowed();
}

} // namespace velmora
