#include "tutorial/scripts/arena/ArenaTutorial.h"

#include <optional>

#include "base/Log.h"
#include "competitions/arena/Arena.h"
#include "competitions/arena/DuelController.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/time/Time.h"
#include "events/seasons/FSProgressChest.h"
#include "home/city/City.h"
#include "notices/level_up/LevelUpInformPopup.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "store/boosters/PopularityBoostersController.h"
#include "store/top_ups/NotEnoughEnergyPanel.h"
#include "tutorial/ScriptReadings.h"
#include "tutorial/Tutorial.h"
#include "tutorial/overlay/TutorialBlocker.h"
#include "tutorial/overlay/TutorialHand.h"
#include "tutorial/prompts/TutorialRecapPopup.h"
#include "tutorial/scripts/CityGuide.h"
#include "tutorial/scripts/TopPosition.h"
#include "tutorial/scripts/pets/PetsTutorial.h"
#include "ui_kit/guide/TutorialTooltip.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {
namespace {

/// The scripted scroll of the city to the arena.
constexpr float kCityScrollSeconds = 2.5f;
constexpr float kTooltipYGoToArena = 280;
constexpr float kTooltipYLevelUp = 577;
constexpr float kTooltipYBoosterWords = 300;
/// From the top, for an entry low in the list: below the panel's title, over the line under it.
constexpr float kTooltipTopBoosterWords = 420;
/// Seconds that the first win's explanation waits for its rewards to come in.
constexpr float kRewardsPatience = 3;
/// How long the guide waits, after the last duel, for the offer of a refill that it opens.
constexpr float kRefillOfferPatience = 1.5f;
/// How long it waits, after the offer has closed, for the energy of a refill to land.
constexpr float kRefillLandingPatience = 2;
/// How long a popup stands still before the guide speaks beside it.
constexpr float kStillSeconds = 0.2f;
/// Where along a button the hand's fingertip lands, from its leading end, as a share of its width.
constexpr float kHandShareFromEnd = 0.12f;

PopularityBoostersController* FindBoosters() {
    return FindAnywhere<PopularityBoostersController>();
}

/// The arena shows one of a pair at a time: on its opening screen, or on a duel's result.
Node* ShownOf(Node* preferred, Node* other) {
    return IsShown(preferred) || !IsShown(other) ? preferred : other;
}

bool HasRows(PopularityBoostersController& boosters) {
    Node* rows = boosters.scrollRect->Content();
    return rows && rows->ChildCount() > 0;
}

} // namespace

REGISTER_COMPONENT(ArenaTutorial);

// The steps

Routine ArenaTutorial::StepFirstWin(Action onFinish) {
    return RunStep(FirstWinBody(), std::move(onFinish), true);
}

Routine ArenaTutorial::StepBuyAndConsumeBoosterStyle(Action onFinish) {
    return RunStep(BoosterBody("style", 1, false), std::move(onFinish));
}

Routine ArenaTutorial::StepBuyAndConsumeBoosterCreativity(Action onFinish) {
    return RunStep(BoosterBody("creativity", 1, false), std::move(onFinish));
}

Routine ArenaTutorial::StepBuyAndConsumeBoosterDevotion(Action onFinish) {
    return RunStep(BoosterBody("devotion", 0.5f, false), std::move(onFinish));
}

Routine ArenaTutorial::StepBuyAndConsumeBoosterBeauty(Action onFinish) {
    return RunStep(BoosterBody("beauty", 0.5f, false), std::move(onFinish));
}

Routine ArenaTutorial::StepBuyAndConsumeBoosterGenerosity(Action onFinish) {
    return RunStep(BoosterBody("generosity", 0, false), std::move(onFinish));
}

Routine ArenaTutorial::StepBuyAndConsumeBoosterLoyalty(Action onFinish) {
    return RunStep(BoosterBody("loyalty", 0, true), std::move(onFinish));
}

Routine ArenaTutorial::StepReachLevelThree(Action onFinish) {
    return RunStep(ContinueChallengingToReachLevelThree(), std::move(onFinish));
}

Routine ArenaTutorial::StepSpendTheEnergy(Action onFinish) {
    return RunStep(SpendTheEnergyBody(), std::move(onFinish));
}

Routine ArenaTutorial::RunStep(Routine body, Action onFinish, bool isFirstWin) {
    if (isStepActive) {
        Log::Error("Tutorial trying to start a ArenaTutorial step while one is still active.");
        co_return;
    }
    isStepActive = true;
    // Judged now, so that a restart at level 3 or more does not wait for a level-up that has already been.
    wasLevelThreeAtStart = PlayerData.level >= 3;
    if (isFirstWin) {
        // Sent on from her pet's first training, whose room is still open.
        PetsTutorial::KeepPetRoomInSight(Overlay());
        Overlay().ShowBigTooltip(Translate("tutorial_arena_gotoarena"), {0, kTooltipYGoToArena});
    }
    co_await SendToArenaIfNeeded();
    co_await std::move(body);
    isStepActive = false;
    onFinish();
}

// Neither challenge button shows while a duel plays, and the blocker would take that for nothing left to her: she is
// watching the duel, kept from the footer and the rest until the result offers her a button.
void ArenaTutorial::OnFrame() {
    // The overlay may already have been let go of as it closes, with its scripts still on it.
    if (!Tutorial::instance) return;
    Overlay().blocker->SetWatching(isStepActive && duelController && duelController->IsDuelActive);
}

void ArenaTutorial::StartTutorial() {
    StartRoutine(RunAllSteps());
}

Routine ArenaTutorial::RunAllSteps() {
    co_await StepFirstWin({});
    co_await StepBuyAndConsumeBoosterStyle({});
    co_await StepBuyAndConsumeBoosterCreativity({});
    co_await StepBuyAndConsumeBoosterDevotion({});
    co_await StepBuyAndConsumeBoosterBeauty({});
    co_await StepBuyAndConsumeBoosterGenerosity({});
    co_await StepBuyAndConsumeBoosterLoyalty({});
    co_await StepReachLevelThree({});
    co_await StepSpendTheEnergy({});
    Log::Info("Tutorial finish");
    Overlay().blocker->Disable(0);
}

Routine ArenaTutorial::FirstWinBody() {
    co_await Challenge();
    co_await ShowRewards();
    co_await ShowExp();
    co_await ShowEmeralds();
    co_await WaitForLevelUp(Translate("tutorial_arena_win_level_up"), true);
}

Routine ArenaTutorial::BoosterBody(std::string name, float scrollerVerticalPosition, bool closesPanel) {
    co_await BuyAndConsumeBooster(name, scrollerVerticalPosition);
    if (closesPanel) co_await ClosePopularityPanel();
}

Routine ArenaTutorial::SpendTheEnergyBody() {
    co_await FindReferences();
    const bool isResultShown = IsShown(duelController->goDuelComplete);
    // With nothing to spend and no result to continue from, the button she would be led to never comes.
    if (!HasNothingToSpend(PlayerData.arenaEnergy, duelController->IsDuelActive, isResultShown))
        co_await ContinueChallengingToSpendEnergy();
    // The last duel opens the offer of a refill, and the guide tells of the energy as it comes; one bought leads her on
    // to spend it.
    isOkPressed = false;
    for (co_await AnswerRefillOffer(true); isRefillOffered && PlayerData.arenaEnergy >= 1;
         co_await AnswerRefillOffer(true))
        co_await ContinueChallengingToSpendEnergy();
    co_await EmeraldsIntro();
}

// The offer is hers to answer, open to her taps whole. Its words come once it has grown in, beside it: over it they
// would hide its title and close button.
Routine ArenaTutorial::AnswerRefillOffer(bool isExplained) {
    Tutorial& overlay = Overlay();
    isRefillOffered = false;
    Ref<NotEnoughEnergyPanel> offer;
    // The arena asks for it once the duel's rewards have landed: the patience counts from then.
    for (float waited = 0; !offer && waited < kRefillOfferPatience; waited += Time::Delta()) {
        if (arena && arena->IsRefillOfferComing()) waited = 0;
        offer = FindAnywhere<NotEnoughEnergyPanel>();
        if (!offer) co_await NextFrame();
    }
    if (!offer) co_return;
    isRefillOffered = true;
    overlay.HideTooltips();
    isOutOfEnergyTold = false;
    overlay.HideHand();
    ShineChallengeButtons(false);
    const auto* popup = offer->node->GetInChildren<PopupController>();
    const BetweenAlpha* panelFade = popup ? popup->panelAlphaTween.Get() : nullptr;
    const Ref<Node> panel = panelFade ? panelFade->node : offer->node;
    overlay.BlockAroundTarget(panel);
    if (isExplained && !isOkPressed) {
        co_await UntilStill(panel);
        if (offer) ShowOutOfEnergy();
    }
    const auto isClosed = [offer] { return !offer || !offer->node->IsActiveInTree(); };
    co_await Until([this, isClosed] { return isClosed() || (isOutOfEnergyTold && isOkPressed); });
    // Read first, the words go and leave the offer to her, the hand showing her the way on past it.
    if (!isClosed()) {
        co_await Seconds(0.1);
        overlay.HideTooltips();
        isOutOfEnergyTold = false;
        co_await PointPastOffer(offer);
    }
    // A refill's energy lands a moment after the offer has closed; the words of her last energy no longer hold then.
    for (float waited = 0; PlayerData.arenaEnergy < 1 && waited < kRefillLandingPatience; waited += Time::Delta())
        co_await NextFrame();
    if (PlayerData.arenaEnergy >= 1) {
        overlay.HideTooltips();
        isOutOfEnergyTold = false;
    }
}

// The offer stays open to her taps whole: she may still buy a refill, and the hand only points at her way past it.
// A video's claim hides that way, and the hand with it.
Routine ArenaTutorial::PointPastOffer(Ref<NotEnoughEnergyPanel> offer) {
    Tutorial& overlay = Overlay();
    const Ref<Node> noThanks = offer ? offer->node->Find("btnNoThanks") : nullptr;
    bool isPointing = false;
    while (offer && offer->node->IsActiveInTree()) {
        const bool isWayShown = noThanks && IsShown(noThanks);
        if (isWayShown != isPointing) {
            // The fingertip at the foot of the word, with the hand below it: over the word it would hide it.
            isWayShown ? overlay.ShowHand(noThanks, HandType::RightHand, false,
                                          {0, -noThanks->Height() / 2 / TutorialHand::Unit()})
                       : overlay.HideHand();
            isPointing = isWayShown;
        }
        co_await NextFrame();
    }
    overlay.HideHand();
}

void ArenaTutorial::ShowOutOfEnergy() {
    isOutOfEnergyTold = true;
    Overlay().ShowBigTooltip(Translate("tutorial_arena_emeralds_intro"), GetTopPosition(330), true,
                             Translate("global_okay"), {this, [this] { isOkPressed = true; }});
    KeepTooltipsClearOfDuel();
}

Routine ArenaTutorial::UntilStill(Ref<Node> node) {
    std::optional<Rect> last;
    for (float still = 0; node && still < kStillSeconds; co_await NextFrame()) {
        const Rect now = node->CanvasBounds();
        still = last && *last == now ? still + Time::Delta() : 0;
        last = now;
    }
}

bool ArenaTutorial::AreRewardsIn(const DuelController& duel) {
    for (const Node* row : duel.trRewardsContainer->Children()) {
        const auto* reward = row->Get<RewardElement>();
        if (reward && row->IsActive() && reward->RewardAmount() > 0 && !reward->IsRewardActionTriggered()) return false;
    }
    const FSProgressChest* chest = FSProgressChest::instance.Get();
    return !chest || !chest->node->IsActiveInTree() || !chest->IsComingIn();
}

bool ArenaTutorial::IsLevelUpToCome(bool isNoticeOpen, int levelBeforeDuel, int level) {
    return !isNoticeOpen && level > levelBeforeDuel;
}

bool ArenaTutorial::HasNothingToSpend(int energy, bool isDuelActive, bool isResultShown) {
    return energy < 1 && !isDuelActive && !isResultShown;
}

// The building blocks

Routine ArenaTutorial::FindReferences() {
    while (true) {
        if (arena) {
            duelController = arena->duelController;
            co_return;
        }
        arena = FindAnywhere<Arena>();
        co_await NextFrame();
    }
}

Routine ArenaTutorial::SendToArenaIfNeeded() {
    Tutorial& overlay = Overlay();
    // A tap that slips through while a scene changes may take her elsewhere: the way starts again from there.
    while (CurrentScene() != "Arena") {
        if (CurrentScene() != "City") {
            if (CurrentScene() == "Home") {
                overlay.BlockEverything();
                co_await Seconds(0.2);
            }
            GuideOn(GUIManager::instance->Footer->rectCityButton, HandType::RightHand);
            const std::string from = CurrentScene();
            co_await Until([from] { return CurrentScene() != from; });
            overlay.BlockEverything();
            overlay.HideTooltips();
            overlay.HideHand();
            if (CurrentScene() != "City") continue;
            co_await Until([] { return !IsShown(GUIManager::instance->splashScreen->node); });
        }
        co_await LeadThroughCity();
    }
    // The arena lies under the cover until it has loaded: the guide points into it once it shows.
    co_await WaitWhileCovered();
}

Routine ArenaTutorial::LeadThroughCity() {
    co_await PointAtCityBuilding([](City& city) { return city.arenaAnimator->node; },
                                 [](City& city) { city.PlayGoToArena(); }, kCityScrollSeconds);
}

Routine ArenaTutorial::Challenge() {
    Tutorial& overlay = Overlay();
    co_await FindReferences();
    // The level-up notice of the first win waits for the guide to ask for it.
    duelController->IsCheckingInformPopups = false;
    levelBeforeDuel = PlayerData.level;
    overlay.ShowBigTooltip(Translate("tutorial_arena_win_challenge"), GetTopPosition(200));
    KeepTooltipsClearOfDuel();
    GuideOn(arena->rectChallengeButton, HandType::LeftHand);
    ShineChallengeButtons(true);
    co_await overlay.WaitForUserInput(HideTooltips());
    co_await Until([this] {
        return !duelController || (!duelController->duelData.rounds.empty() && !duelController->IsDuelActive);
    });
    overlay.HideTooltips();
    overlay.HideHand();
    ShineChallengeButtons(false);
}

Routine ArenaTutorial::ShowRewards() {
    // A duel that she leaves for another arena, as a challenge from a profile opens, has its result in the new one.
    // The rewards come in one after another, and her keys slide the season's chest in at the side of the stage, which
    // the bubble keeps in sight: it comes once they are in, at the place where it stays until her Ok, while the chest
    // fills its bar and slides out. An arena that she leaves while they come is looked for again.
    do {
        co_await FindReferences();
        duelController->IsCheckingInformPopups = false;
        co_await Until([this] { return !duelController || IsShown(duelController->goDuelComplete); });
        for (float waited = 0; duelController && !AreRewardsIn(*duelController) && waited < kRewardsPatience;
             waited += Time::Delta())
            co_await NextFrame();
    } while (!duelController || !arena);
    co_await Explain("tutorial_arena_win_result", arena->rectRewards, false);
}

Routine ArenaTutorial::ShowExp() {
    co_await FindReferences();
    co_await Explain("tutorial_arena_win_explain_exp", arena->rectExperience, false);
}

Routine ArenaTutorial::ShowEmeralds() {
    co_await FindReferences();
    // A win that brings no emerald brings its dust, in a row of its own: the guide shows the row that the win paid.
    Node* paid = duelController ? ShownOf(arena->rectEmeralds, duelController->rewardEmeraldDust->node)
                                : arena->rectEmeralds.Get();
    co_await Explain("tutorial_arena_win_explain_emeralds", paid, true);
}

Routine ArenaTutorial::Explain(std::string tag, Ref<Node> target, bool isBlockedFirst) {
    Tutorial& overlay = Overlay();
    isOkPressed = false;
    if (isBlockedFirst) {
        overlay.BlockAroundTarget(target);
        overlay.Shine(target);
    }
    overlay.ShowBigTooltip(Translate(tag), GetTopPosition(250), true, Translate("global_okay"),
                           {this, [this] { isOkPressed = true; }});
    KeepTooltipsClearOfDuel();
    KeepTooltipsClearOfResult();
    overlay.BlockAroundTarget(target);
    overlay.Shine(target);
    co_await Until([this] { return isOkPressed; });
    co_await Seconds(0.1);
    overlay.HideTooltips();
    Tutorial::Unshine(target);
}

Routine ArenaTutorial::WaitForLevelUp(std::string tooltip, bool checkForInformPopup) {
    Tutorial& overlay = Overlay();
    overlay.BlockEverything();
    if (duelController) duelController->IsCheckingInformPopups = true;
    if (checkForInformPopup) {
        // The first win should have raised her level; when it did not, no notice comes, and she goes on without.
        isNoticeAnswered = false;
        GUIManager::instance->GetInformPopupThen({this, [this] { isNoticeAnswered = true; }});
        co_await Until([this] { return isNoticeAnswered || IsLevelUpOpen(); });
        // A win that raised no level, as when her purchases before brought her to level 2, brings no notice: the guide
        // goes on at once rather than leave the arena dim and silent.
        float waited = 0;
        while (IsLevelUpToCome(IsLevelUpOpen(), levelBeforeDuel, PlayerData.level) && waited < kLevelUpPatience) {
            waited += Time::Delta();
            co_await NextFrame();
        }
        if (!IsLevelUpOpen()) co_return;
    } else {
        co_await Until([this] { return IsLevelUpOpen(); });
    }

    auto* notice = FindAnywhere<LevelUpInformPopup>();
    // The notice is hers whole, undimmed, as it closes at a tap anywhere; the hand points at its button beside the
    // word, and the bubble stands above or below the notice's level, rewards and button, not over them.
    overlay.BlockAroundTarget(notice->node);
    overlay.KeepTooltipsClearOf(notice->Contents());
    if (!tooltip.empty()) overlay.ShowSmallTooltip(tooltip, {0, kTooltipYLevelUp});
    guided = notice->rectCloseButton;
    // The hand comes with the button, not to the empty place where it is still to grow.
    Ref<LevelUpInformPopup> shown = notice;
    co_await Until([shown] { return !shown || shown->IsButtonIn(); });
    if (!shown) co_return;
    // On a mirrored screen the leading end is on the right, and the hand comes from there.
    const HandType side = shown->rectCloseButton->IsInMirroredTree() ? HandType::RightHand : HandType::LeftHand;
    overlay.ShowHand(shown->rectCloseButton, side, false, BesideTheWord(*shown->rectCloseButton));
    co_await Until([] { return FindAnywhere<LevelUpInformPopup>(Search::All) == nullptr; });
    overlay.HideHand();
}

Routine ArenaTutorial::OpenBoosters() {
    Tutorial& overlay = Overlay();
    co_await FindReferences();
    overlay.ShowBigTooltip(Translate("tutorial_arena_boosters_getboosters"), GetTopPosition(250));
    KeepTooltipsClearOfDuel();
    // After a win her rewards stay on the result, read just now: the words keep clear of them as of the winner.
    if (duelController && IsShown(duelController->goDuelComplete)) KeepTooltipsClearOfResult();
    GuideOn(ShownOf(arena->rectBoostersButton, arena->rectContinueBoostersButton), HandType::LeftHand);
    overlay.Shine(arena->rectBoostersButton);
    overlay.Shine(arena->rectContinueBoostersButton);
    co_await overlay.WaitForUserInput(HideTooltips());
    co_await Until([] { return FindBoosters() != nullptr; });
    co_await Until([] {
        PopularityBoostersController* boosters = FindBoosters();
        return boosters && HasRows(*boosters);
    });
    overlay.HideHand();
    if (arena) {
        Tutorial::Unshine(arena->rectBoostersButton);
        Tutorial::Unshine(arena->rectContinueBoostersButton);
    }
}

PopularityBoosterView* ArenaTutorial::ShowDollarRowsAndFind(Node& rows, const std::string& name) {
    PopularityBoosterView* target = nullptr;
    for (Node* row : rows.Children()) {
        auto* view = row->Get<PopularityBoosterView>();
        if (!view) continue;
        const bool isInDollars = view->goDollars->IsActive();
        row->SetActive(isInDollars);
        if (isInDollars && view->data.name == name) target = view;
    }
    return target;
}

Routine ArenaTutorial::BuyAndConsumeBooster(std::string name, float scrollerVerticalPosition) {
    Tutorial& overlay = Overlay();
    Ref<PopularityBoostersController> boosters = FindBoosters();
    while (!boosters) {
        co_await OpenBoosters();
        boosters = FindBoosters();
    }
    co_await Until([boosters] { return !boosters || HasRows(*boosters); });
    if (!boosters) co_return;

    guided = nullptr;
    Ref<PopularityBoosterView> target = ShowDollarRowsAndFind(*boosters->scrollRect->Content(), name);
    if (!target) {
        // Nothing to buy: the step ends, and the driver goes on with the next.
        Log::Warning("No booster \"{}\" is sold for dollars; the tutorial goes on without it.", name);
        overlay.HideHand();
        co_return;
    }

    boosterWords.clear();
    while (target) {
        PopularityBoosterView& view = *target;
        Node* buy = view.btnBuy->node;
        Node* consume = view.btnConsume->node;
        if (IsShown(view.goTimer)) {
            overlay.HideTooltips();
            boosterWords.clear();
            overlay.HideHand();
            Tutorial::Unshine(view.node);
            Tutorial::Unshine(buy);
            Tutorial::Unshine(consume);
            view.data.boosterAmount < 1 ? Utilities::ToGrayscale(consume) : Utilities::RemoveGrayscale(consume);
            co_return;
        }
        boosters->scrollRect->SetVerticalNormalizedPosition(scrollerVerticalPosition);
        if (IsShown(buy) && view.data.boosterAmount == 0) {
            KeepGuidingOn(buy, HandType::RightHand);
            SayForBooster("tutorial_arena_boosters_buy", *view.node);
            Tutorial::Unshine(view.node);
            overlay.Shine(buy);
            Utilities::ToGrayscale(consume);
        } else if (IsShown(buy)) {
            view.SetConsumeButtonGray(true);
            KeepGuidingOn(consume, HandType::RightHand);
            SayForBooster("tutorial_arena_boosters_use", *view.node);
            Tutorial::Unshine(view.node);
            Tutorial::Unshine(buy);
            overlay.Shine(consume);
        } else {
            // The whole entry opens its buttons to her tap; the hand points at the arrow that says so, off the
            // booster's name and its price.
            if (guided != view.node) {
                GuideOn(view.node, HandType::RightHand);
                const Node* opener = view.node->Find("goChevron");
                overlay.ShowHand(opener ? opener : view.node, HandType::RightHand);
            }
            SayForBooster("tutorial_arena_boosters_open", *view.node);
            overlay.Shine(view.node);
            Tutorial::Unshine(buy);
            Utilities::ToGrayscale(consume);
        }
        co_await NextFrame();
    }
}

Routine ArenaTutorial::ClosePopularityPanel() {
    PopularityBoostersController* boosters = FindBoosters();
    if (!boosters) co_return;
    boosters->OnPressClose();
    co_await Until([] { return FindAnywhere<PopularityBoostersController>(Search::All) == nullptr; });
}

Routine ArenaTutorial::ContinueChallengingToReachLevelThree() {
    Tutorial& overlay = Overlay();
    co_await FindReferences();
    overlay.ShowBigTooltip(Translate("tutorial_arena_winresources_reachlevel", 3), GetTopPosition(220));
    KeepTooltipsClearOfDuel();
    ShineChallengeButtons(true);
    co_await ReadWhileFollowingChallenge(HandType::LeftHand);
    while (PlayerData.level < 3) {
        // Her energy spent short of level 3, the arena offers a refill over the button: the guide leaves the offer to
        // her whole, and brings the hand back to the button once it has closed.
        if (PlayerData.arenaEnergy < 1 && FindAnywhere<NotEnoughEnergyPanel>()) {
            co_await AnswerRefillOffer(false);
            guided = nullptr;
            ShineChallengeButtons(true);
        }
        FollowChallengeButton(HandType::LeftHand);
        co_await NextFrame();
    }
    overlay.HideHand();
    ShineChallengeButtons(false);
    // At level 3 already when the step began, there is no level-up to wait for.
    if (!wasLevelThreeAtStart) co_await WaitForLevelUp({}, false);
}

Routine ArenaTutorial::ContinueChallengingToSpendEnergy() {
    Tutorial& overlay = Overlay();
    co_await FindReferences();
    overlay.ShowBigTooltip(Translate("tutorial_arena_energy_keep_playing", PlayerData.level), GetTopPosition(250));
    KeepTooltipsClearOfDuel();
    ShineChallengeButtons(true);
    co_await ReadWhileFollowingChallenge(HandType::LeftHand);
    HandType handType = HandType::LeftHand;
    while (true) {
        if (PlayerData.arenaEnergy < 1) {
            overlay.HideHand();
            ShineChallengeButtons(false);
            co_await Until([this] {
                return !arena || IsShown(arena->rectContinueChallengeButton) || IsShown(arena->rectChallengeButton);
            });
            co_return;
        }
        if (IsLevelUpOpen()) {
            co_await WaitForLevelUp({}, false);
            handType = HandType::RightHand;
            guided = nullptr;
        }
        FollowChallengeButton(handType);
        co_await NextFrame();
    }
}

Routine ArenaTutorial::EmeraldsIntro() {
    Tutorial& overlay = Overlay();
    // Its words may stand already, from beside the offer of a refill, or have been read there.
    if (!isOkPressed && !(isOutOfEnergyTold && overlay.bigTooltip->IsActive())) ShowOutOfEnergy();
    overlay.BlockEverything();
    co_await Until([this] { return isOkPressed; });

    // Read, the bubble goes: left under the recap it would show through its dim.
    overlay.HideTooltips();
    overlay.BlockingDisable();
    isRecapClosed = false;
    overlay.emeraldsRecapPopup->Show({this, [this] { isRecapClosed = true; }});
    co_await Until([this] { return isRecapClosed; });

    Node* home = GUIManager::instance->Footer->rectHomeButton;
    overlay.ShowBigTooltip(Translate("tutorial_arena_go_home"), GetTopPosition(330));
    KeepTooltipsClearOfDuel();
    GuideOn(home, HandType::RightHand);
    overlay.Shine(home);
    co_await Until([] { return CurrentScene() != "Arena"; });
    Tutorial::Unshine(home);
    overlay.BlockingDisable();
    overlay.HideHand();
}

// Helpers

void ArenaTutorial::KeepGuidingOn(Node* target, HandType handType) {
    if (target != guided) GuideOn(target, handType);
}

void ArenaTutorial::GuideOn(Node* target, HandType handType) {
    guided = target;
    Overlay().ShowHand(target, handType);
    Overlay().BlockAroundTarget(target);
}

// A step may begin as the duel that the step before let her start sets off, and hides both buttons: until her tap
// ends the reading, the hand follows them as it does after.
Routine ArenaTutorial::ReadWhileFollowingChallenge(HandType handType) {
    guided = nullptr;
    FollowChallengeButton(handType);
    if (!guided) {
        Overlay().HideHand();
        Overlay().BlockEverything();
    }
    co_await NextFrame();
    while (!Input::PointerUp()) {
        FollowChallengeButton(handType);
        co_await NextFrame();
    }
    Overlay().HideTooltips();
}

void ArenaTutorial::FollowChallengeButton(HandType handType) {
    // The arena may have opened anew, as a challenge from a profile does.
    if (!arena && (arena = FindAnywhere<Arena>())) duelController = arena->duelController;
    if (!arena) return;
    Node* shown = ShownOf(arena->rectContinueChallengeButton, arena->rectChallengeButton);
    if (IsShown(shown)) return KeepGuidingOn(shown, handType);
    // While a duel plays neither is shown: a hand at the hidden button's place would point at the rival's stats.
    if (guided) {
        Overlay().HideHand();
        Overlay().BlockEverything();
        guided = nullptr;
    }
}

// The duel's name plates, and the season's chest as her keys fly into it, stay in sight above the bubble, and so do the
// heads of the ladies on the stage: the words come just below the plates, where her lady's head stands. On a result the
// winner stands alone, and stays in sight whole: the words go beside her, or below, over the rewards read already.
void ArenaTutorial::KeepTooltipsClearOfDuel() {
    if (!arena) return;
    Overlay().KeepTooltipsClearOf(arena->headerPanel->node);
    if (!duelController) return;
    const bool isResultShown = IsShown(duelController->goDuelComplete);
    for (const Node* lady : duelController->Ladies()) {
        if (!lady) continue;
        Overlay().KeepTooltipsClearOf(lady->Find("rectHead"));
        if (isResultShown && lady->CanvasBounds().Overlaps(Screen::CanvasSafeArea()))
            Overlay().KeepTooltipsClearOf(lady);
    }
}

// The words on the rewards leave them all in sight, and the winner with her ribbon above them: on a short screen that
// takes the room below the rewards, over the duel's buttons and the footer that she cannot tap meanwhile.
void ArenaTutorial::KeepTooltipsClearOfResult() {
    if (!arena) return;
    Tutorial& overlay = Overlay();
    overlay.KeepTooltipsClearOf(arena->rectRewards);
    if (!duelController) return;
    overlay.KeepTooltipsClearOf(duelController->goWinnerHeader);
    for (const Node* lady : duelController->Ladies())
        if (lady && lady->CanvasBounds().Overlaps(Screen::CanvasSafeArea())) overlay.KeepTooltipsClearOf(lady);
}

Vec2 ArenaTutorial::BesideTheWord(const Node& button) {
    // The fingertip on the button's leading end, with the hand out beside it: over its middle it would hide the word.
    // Its own width, not its bounds: a notice's button may still be growing in from nothing.
    const float towardStart = button.Width() * kHandShareFromEnd - button.Width() / 2;
    return {towardStart / TutorialHand::Unit(), 0};
}

void ArenaTutorial::ShineChallengeButtons(bool isShining) {
    if (!arena) return;
    for (Node* button : {arena->rectChallengeButton, arena->rectContinueChallengeButton})
        isShining ? Overlay().Shine(button) : Tutorial::Unshine(button);
}

// A hand comes with its words: each stage of the entry says what her tap there does. They stand low, over the rows
// below, and keep clear of the entry, its name, price and buttons.
void ArenaTutorial::SayForBooster(const std::string& tag, const Node& entry) {
    if (boosterWords == tag) return;
    boosterWords = tag;
    Tutorial& overlay = Overlay();
    overlay.HideTooltips();
    overlay.KeepTooltipsClearOf(&entry);
    // Below an entry low in the list, the words would leave the hand at its buttons no room but over them.
    const bool isLow = entry.CanvasBounds().Center().y < Screen::CanvasSize().y / 2;
    overlay.ShowSmallTooltip(Translate(tag),
                             isLow ? GetTopPosition(kTooltipTopBoosterWords) : Vec2{0, kTooltipYBoosterWords});
}

bool ArenaTutorial::IsLevelUpOpen() const {
    return FindAnywhere<LevelUpInformPopup>() != nullptr;
}

} // namespace velmora
