/*
 * Fills the club's places from the server's answer, lets the player zoom in and step from boy to
 * boy, and plays a scene once the server has granted one. Control runs from OnStarted to
 * GetClubBoysDone, then from OnPressBoyfriend through SelectBoy to OnBoyFlirtButtonClicked, and
 * from an accepted answer to StartRelationshipAnimation. isZoomed gates the browsing and the
 * request, and boyCount bounds the selection. isFlirting is set on acceptance and not cleared
 * here, so nobody can be zoomed in afterwards.
 */
#include "home/club/Club.h"

#include "avatar/models/BoyModelController.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "home/club/ClubSnap.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "ui_kit/dialogs/MoreInfoPopup.h"

namespace velmora {
namespace {

/// How much of a boy fades for each world unit that he stands beside the zoomed one.
constexpr float kFadePerUnit = 0.3f;
// His first thought is due at 0.5 seconds and hers at 1, so both begin within the three seconds of
// chatting.
constexpr float kBoyThoughtDelay = 0.5f;
constexpr float kLadyThoughtDelay = 1;
constexpr double kChattingSeconds = 3;
constexpr double kTogetherSeconds = 3;

void ShowBoysCountInfo() {
    MoreInfoPopup::Instance()->Show(Translate("clubs_boyfriends_info_title"),
                                    Translate("clubs_boyfriends_info_description"));
}

} // namespace

REGISTER_COMPONENT(Club);

void Club::OnCreate() {
    for (int index = 0; index < std::ssize(boyViews); ++index)
        boyViews[index]->button->onClick.Connect(this, [this, index] { OnPressBoyfriend(index); });
    // The places are numbered from right to left, so the next boy has the lower index and the
    // previous one the higher.
    btnNextBoy->onClick.Connect(this, [this] { SelectBoy(selectedIndex - 1); });
    btnPreviousBoy->onClick.Connect(this, [this] { SelectBoy(selectedIndex + 1); });
    panelBoyInfo->onSwiped.Connect(this, &Club::Snap);
    panelBoyInfo->onTapOutside.Connect(this, &Club::OnPressCloseBoyfriend);
    panelBoyInfo->giftLevels->onPressGift.Connect(panelRewardsInfo.Get(), &RewardsInfo::Show);
    panelBoyInfo->btnAction->onClick.Connect(this, &Club::OnBoyFlirtButtonClicked);
    btnBoysCountInfo->onClick.Connect(this, [] { ShowBoysCountInfo(); });
    btnVisit->onClick.Connect(this, &Club::OnVisitBoyClicked);
}

void Club::OnStarted() {
    SoundManager::instance->PlayDefaultMusic(audioAmbient);
    GUIManager::instance->SetPerformance(Performance::High);
    WebCom::instance->Request(this, "boyfriend/get/available", {}, &Club::GetClubBoysDone);
    ladyView->BasicLoad();
}

void Club::GetClubBoysDone(const Json& answer) {
    txtBoysCountInfo->SetText(answer.TryGetString("completed_boyfriends_count", "0") + "/" +
                              answer.TryGetString("all_boyfriends_count", "0"));
    // The boys' records lie among other members, such as the two counts, so whatever is not an
    // object is passed over. boyCount is also the next free place: the boys fill the first places
    // without gaps, and with 5 places and 7 records the last two are dropped.
    for (const auto& [key, record] : answer.Members()) {
        if (!record.IsObject() || boyCount == std::ssize(boyViews)) continue;
        boyViews[boyCount]->Set(ClubBoyfriendData::Parse(record));
        ++boyCount;
    }
    goNoBoys->SetActive(boyCount == 0);
    GUIManager::instance->TransitionToThisScene();
    // Without a boy, the guide would point at nobody and never end.
    const bool wasGuided = Ports::tutorial->Exists();
    if (boyCount > 0 && !TutorialData.isBoyfriendGetDone) Ports::tutorial->Start(TutorialMainStep::GetBoyfriend);
    // A guide that this visit begins glides the club to her itself, past the gentlemen: the club's own glide under it
    // would show her for a moment first, and then the far end again.
    if (wasGuided || !Ports::tutorial->Exists()) ScrollTo(*trLadyModel);
}

void Club::OnFrame() {
    if (!isZoomed) return;
    // A boy 2 units from the middle gets 1 - 0.6 = 0.4, and from about 3.3 units on the cap keeps
    // him at 0. This is written anew on each frame, so while zoomed it overrides other changes to
    // the boys' alpha.
    for (const Ref<ClubVisitorView>& boy : boyViews)
        boy->canvasGroup->SetAlpha(1 - std::min(std::abs(boy->node->WorldPosition().x) * kFadePerUnit, 1.0f));
}

void Club::OnPressBoyfriend(int index) {
    if (isFlirting || isZoomed) return;
    // This has to be set before SelectBoy, which returns at once while the club is not zoomed.
    isZoomed = true;
    panelBoyInfo->SetActive(true);
    SelectBoy(index);
    FadeTo(panelBoyInfo->canvasGroup, 1);
    FadeTo(imgBackgroundOverlay, 1);
    FadeTo(cgBoysCountInfo, 0);
    transitions.ScaleTransform(scrollRectScene->node, scrollRectScene->node->Scale(), zoomScale);
}

void Club::SelectBoy(int index) {
    // The buttons pass the neighbouring index unchecked and rely on this to ignore one beyond
    // either end. With no boys, no index gets through.
    if (!isZoomed || index < 0 || index >= boyCount) return;
    selectedIndex = index;
    panelBoyInfo->UpdatePanel(SelectedBoy().currentBoyfriendData);
    panelRewardsInfo->currentRewardData = SelectedBoy().currentBoyfriendData.rewards;
    btnNextBoy->SetActive(index > 0);
    btnPreviousBoy->SetActive(index < boyCount - 1);
    ScrollTo(*SelectedBoy().node);
}

void Club::Snap(float delta) {
    std::vector<float> offsets;
    for (int index = 0; index < boyCount; ++index) offsets.push_back(OffsetOf(*boyViews[index]->node));
    // Choosing the same boy again still matters: SelectBoy then scrolls him back to the middle
    // after a swipe that fell short.
    SelectBoy(SnapIndex(offsets, selectedIndex, delta));
}

// Zooming out leaves the flirt guard up until the answer: else she could zoom in again and take a second boy while the
// server is still giving her the first.
void Club::OnPressCloseBoyfriend() {
    // A second call does nothing, which lets TakeNewBoyRequestDone call this even if the player
    // has zoomed out in the meantime.
    if (!std::exchange(isZoomed, false)) return;
    FadeTo(panelBoyInfo->canvasGroup, 0, {this, [this] { panelBoyInfo->SetActive(false); }});
    FadeTo(imgBackgroundOverlay, 0);
    FadeTo(cgBoysCountInfo, 1);
    // Brings back the boys whom OnFrame had dimmed. It holds because isZoomed is already false, so
    // OnFrame no longer writes their alpha.
    for (const Ref<ClubVisitorView>& boy : boyViews) FadeTo(boy->canvasGroup, 1);
    transitions.ScaleTransform(scrollRectScene->node, scrollRectScene->node->Scale(), {1, 1});
}

void Club::ScrollTo(const Node& target) {
    // Scrolling left over from a swipe would work against the glide.
    scrollRectScene->StopMovement();
    Node* content = scrollRectScene->Content();
    const Vec2 start = content->LocalPosition();
    // With the content at -200 and the target 300 to the right of the middle, the content glides
    // to -500 and the target comes to rest at 0.
    transitions.MoveTransformLocal(content, start, {start.x - OffsetOf(target), start.y});
}

float Club::OffsetOf(const Node& target) const {
    // The distance is taken relative to the scroll view's node, the one that the zoom scales.
    return target.LocalTo(*scrollRectScene->node, {}).x;
}

void Club::FadeTo(Ref<Group> group, float alpha, Action onFinish) {
    transitions.FadeCanvasGroup(group, group->Alpha(), alpha, Transitions::kDuration, std::move(onFinish));
}

void Club::OnBoyFlirtButtonClicked() {
    if (isButtonClicked || !isZoomed) return;
    // The index is copied at the tap, because selectedIndex can change before the answer comes.
    const auto onAnswer = [this, index = selectedIndex](const Json& answer) {
        if (!answer.IsObject()) return;
        TakeNewBoyRequestDone(index, answer);
        // This runs after a refusal too, since TakeNewBoyRequestDone merely returns then; only an
        // answer that is no object skips it.
        GUIManager::instance->UpdateAllStats();
    };
    WebCom::instance->Request(this, "boyfriend/take", {{"id", SelectedBoy().currentBoyfriendData.boyId}}, onAnswer,
                              {.holding = isButtonClicked});
}

void Club::TakeNewBoyRequestDone(int index, const Json& answer) {
    if (!IsAccepted(answer)) return;
    PlayerData.hasBoyfriend = true;
    ReadIfPresent(answer, "boyfriend_image_url", PlayerData.boy_image_url);
    BoyModelController::DisposeModel();

    // She may have swiped on while the answer was under way.
    selectedIndex = index;
    // Closing comes before the animation because it clears isZoomed: otherwise OnFrame would keep
    // overwriting the fades that the routine starts.
    OnPressCloseBoyfriend();
    Translation::SetText(txtNewBoyfriendName, SelectedBoy().currentBoyfriendData.name);
    isFlirting = true;
    StartRoutine(StartRelationshipAnimation());
}

// Relies on selectedIndex pointing at the boy who was taken, as TakeNewBoyRequestDone has just set
// it. The pauses keep the steps apart, and the visit panel appears only after the last one.
Routine Club::StartRelationshipAnimation() {
    const Ref boy = &SelectedBoy();
    for (const Ref<ClubVisitorView>& each : boyViews) FadeTo(each->canvasGroup, each == boy ? 1 : 0);
    // From here on the routine alone moves the view, so the player must not scroll it away from
    // the couple.
    scrollRectScene->SetEnabled(false);
    ScrollTo(*trRelationshipTargets);
    // FadeTo takes just as long, so the other boys have faded before he walks over.
    co_await Seconds(Transitions::kDuration);
    MoveTo(*boy->node, *trBoyNearGirlPosition);
    co_await Seconds(Transitions::kDuration);

    // Beside her, his thoughts would cover her head: he thinks on his far side.
    boy->thoughts->ThinkOnTheOtherSide();
    boy->thoughts->PlayThoughtsAnimation(kBoyThoughtDelay);
    ladyThoughts->PlayThoughtsAnimation(kLadyThoughtDelay);
    co_await Seconds(kChattingSeconds);

    heartsParticles->Play();
    MoveTo(*boy->node, *trTogetherBoyPosition);
    MoveTo(*trLadyModel, *trTogetherGirlPosition);
    co_await Seconds(kTogetherSeconds);

    cgVisitPanel->SetActive(true);
    transitions.FadeCanvasGroupIn(cgVisitPanel);
}

void Club::MoveTo(Node& mover, const Node& marker) {
    // The marker's local position is taken over as it is, so mover and marker need parents that
    // share one coordinate space.
    transitions.MoveTransformLocal(&mover, mover.LocalPosition(), marker.LocalPosition());
}

void Club::OnVisitBoyClicked() {
    if (isButtonClicked) return;
    // No request holds the guard here, so it is set by hand; a second tap would otherwise start
    // the transition again.
    isButtonClicked.Set();
    StaticData.isTransitionToBoyfriend = true;
    GUIManager::instance->TransitionToNextScene("Home");
}

} // namespace velmora
