/*
 * Loads the day's quests and chests from the server, draws them, and sends the claims made on
 * them. An answer passes through OnQuestsData, which builds the rows and the chests first and then
 * sets the key count, since the chests decide where that count stops. Quests and chests share one
 * claim request, and its answer adds any keys won to dailyKeys before the bar is redrawn. The
 * panel's request guard is held during both loading and claiming, so a claim tapped meanwhile is
 * dropped. When the day's countdown ends, the view loads itself again.
 */
#include "events/seasons/DailyTasksView.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/Signals.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "events/seasons/SeasonChestsView.h"
#include "events/seasons/chests/ChestArt.h"
#include "events/seasons/chests/FashionSeasonsClaimPopup.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

void GoToUnlessThere(const std::string& scene) {
    if (GUIManager::instance->currentScene != scene) GUIManager::instance->TransitionToNextScene(scene);
}

} // namespace

REGISTER_COMPONENT(DailyTasksView);

void DailyTasksView::OnCreate() {
    btnArenaShortcut->onClick.Connect(this, &DailyTasksView::OnArenaShortcutClick);
    btnPageantShortcut->onClick.Connect(this, &DailyTasksView::OnPageantShortcutClick);
    btnHelp->onClick.Connect(this, [this] { dailyHelpPopup->Show(); });
    dailyHelpSnapper->onSnapFinish.Connect(this, &DailyTasksView::OnHelpPopupCellSnap);
    // The handler keeps its own copy of the Ref, because the loop's reference is gone by the time
    // of a click.
    for (const Ref<FashionSeasonsChestView>& chest : dailySliderChests)
        chest->button->onClick.Connect(this, [this, chest] { OnClickDailyChest(*chest); });
}

void DailyTasksView::OnDestroy() {
    // The wave steps through this view's chests between waits, so it must not resume once the view
    // is gone.
    coResetDailyChestsAnimations.Stop();
}

// The keys' part is reached by climbing two parents from the rolling number, and the shortcuts' by
// one from the arena button, so moving either in the layout changes what is returned here.
std::vector<Node*> DailyTasksView::KeysChestsAndTasks() const {
    std::vector<Node*> parts{node->Find("rectDailyTimer"), rollingCurrentDailyKeysAmount->node->Parent()->Parent(),
                             btnArenaShortcut->node->Parent()};
    // Rows that are switched off are passed over, and the search ends at the first one that shows.
    // With no such row the list simply has no task.
    for (Node* quest : questsContainer->Children()) {
        if (!quest->IsActive()) continue;
        parts.push_back(quest);
        break;
    }
    // Callers get only nodes that exist, even if the timer's node is not found by its name.
    std::erase(parts, nullptr);
    return parts;
}

void DailyTasksView::PopulateTasksView() {
    WebCom::instance->Request(this, "battlepass/daily/quests", {}, &DailyTasksView::OnQuestsData, Panel().Waiting());
}

void DailyTasksView::OnQuestsData(const Json& answer) {
    // An empty or refused answer leaves isTasksViewLoaded as it was. After a failed first load it
    // is still false, so the next switch to this tab asks again.
    if (!answer.IsObject() || answer.Size() == 0) return;
    if (IsRefusal(answer)) return ShowMessage(answer);
    isTasksViewLoaded = true;
    tasksView->SetActive(true);

    const int timeLeft = answer.TryGetInt("time_left");
    // This stores a moment on the SecondsSinceStart clock, not a duration: 100 seconds after the
    // start with 3600 left gives 3700. Zero stands for no reset ahead.
    StaticData.dailyQuestsResetTimeLeft = timeLeft > 0 ? int(SecondsSinceStart()) + timeLeft : 0;
    // The flag is cleared before the new request, so if that request fails, the tab still counts
    // as not loaded and a later visit retries.
    dailyTasksTimer->StartCountdown(timeLeft, this, {this, [this] {
                                                         isTasksViewLoaded = false;
                                                         PopulateTasksView();
                                                     }});

    if (answer.Has("daily_quests")) PopulateTasks(answer["daily_quests"]);
    // This has to come before SetDailyKeysAmount below, which caps the score at maxDailyKeysAmount
    // and compares it with the goals of the chests filled here.
    PopulateChests(answer["battle_pass_quests"]);
    const Json& keys = answer["keys_reward"];
    txtOneWinArenaKeysAmount->SetText(keys.TryGetString("arena_won"));
    txtOneWinJudgeKeysAmount->SetText(keys.TryGetString("pageant_judge"));
    SetDailyKeysAmount(answer["total_progress"].TryGetFloat("score"));
    Ports::onHomeNotificationsChanged();
}

void DailyTasksView::PopulateTasks(const Json& quests) {
    // The old rows go even when the answer holds no list, so the tab never shows quests of an
    // earlier load beside the new ones.
    questsContainer->DestroyChildren();
    if (!quests.IsList()) return;
    // These rows are moved only after the loop, because rows added later would otherwise land
    // behind them. Quests A open, B rewarded, C completed and D open of type "13" end up as C, A,
    // D, B.
    std::vector<Node*> special;
    std::vector<Node*> rewarded;
    for (const Json& record : quests.Items()) {
        if (!record.IsObject()) continue;
        auto& row = *Utilities::AddChild(questsContainer, Ref(questTemplate->Get<DailyQuestView>()));
        const DailyQuestData quest = DailyQuestData::Parse(record);
        row.Set(quest);
        const Ref<DailyQuestView> view = &row;
        row.goGetRewardBtn->onClick.Connect(this, [this, view] { OnClaimTaskReward(*view); });
        row.onFollowed.Connect(this, [this] { scrollRectDailyTasks->SetVerticalNormalizedPosition(1); });
        if (quest.status == DailyQuestStatus::Rewarded) {
            rewarded.push_back(row.node);
        } else if (quest.status == DailyQuestStatus::Completed) {
            // Each completed row goes to the very top, so several of them stand in the reverse of
            // the answer's order.
            row.node->SetAsFirstSibling();
        } else if (quest.type == "13") {
            special.push_back(row.node);
        }
    }
    for (Node* row : special) row->SetAsLastSibling();
    for (Node* row : rewarded) row->SetAsLastSibling();
}

void DailyTasksView::PopulateChests(const Json& chests) {
    if (!chests.IsList()) return;
    // The smaller of the two counts keeps the index valid in both lists. The help popup's chests
    // and the goal labels are separate lists that may be shorter, hence their own checks in the
    // loop.
    const int count = std::min<int>(int(chests.Size()), int(dailySliderChests.size()));
    // A day with more chests than the bar has slots shows those that fit.
    for (int index = 0; index < count; ++index) {
        const ChestData chest = ChestData::Parse(chests.Items()[index], false);
        dailySliderChests[index]->Populate(chest);
        dailySliderChests[index]->SetSprites(ChestArt::DailyChestTypeIndex);
        if (index < std::ssize(dtSliderChestsHelpPopup)) dtSliderChestsHelpPopup[index]->Populate(chest);
        for (const auto* labels : {&txtDailySliderGoals, &txtDailySliderGoalsHelpPopup})
            if (index < std::ssize(*labels)) (*labels)[index]->SetText(std::to_string(chest.requiredKeys));
    }
    for (int index = count; index < std::ssize(dailySliderChests); ++index) dailySliderChests[index]->SetActive(false);
    // The cap is the goal of the last chest shown, not of the last one sent: with six chests for
    // five slots, the fifth sets it. An empty list keeps the former cap.
    if (count > 0) maxDailyKeysAmount = float(dailySliderChests[count - 1]->RequiredKeys());
    ShowDailyKeysCap();
}

// The counter stops at the last chest's goal while the keys still count for the season: the caption says so, or a
// claim of 9 keys at 23 would read as 7, and once it has stopped it says where a quest's keys go from then on.
void DailyTasksView::ShowDailyKeysCap() {
    // With a cap of 30, a count of 29 picks the "of" text and 30 the "full" one, both given the
    // number 30. A cap of zero picks the plain text, which takes no number.
    const int most = static_cast<int>(maxDailyKeysAmount);
    const char* caption = most <= 0                  ? "fashion_seasons_keys_today"
                          : dailyKeys >= float(most) ? "fashion_seasons_keys_today_full"
                                                     : "fashion_seasons_keys_today_of";
    Translation::SetText(txtDailyKeysCaption.Get(), most > 0 ? Translate(caption, most) : Translate(caption));
}

// A negative amount means "keep the count and redraw"; claims pass -1 after they have raised
// dailyKeys themselves. A count above the cap is cut to it, so 32 with a cap of 30 is stored as
// 30.
void DailyTasksView::SetDailyKeysAmount(float amount) {
    if (amount >= 0) dailyKeys = amount;
    if (dailyKeys >= maxDailyKeysAmount) {
        dailyKeys = maxDailyKeysAmount;
        // At the cap both bars jump to full and the number changes without rolling.
        dailyTasksSliderTween->From = dailyTasksSliderTween->To = 1;
        dailyTasksSliderTween->ResetToEnd();
        dtSliderHelpPopup->From = dtSliderHelpPopup->To = 1;
        dtSliderHelpPopup->ResetToEnd();
        rollingCurrentDailyKeysAmount->UpdateNumber(dailyKeys, 0);
    } else {
        const float fraction = maxDailyKeysAmount > 0 ? dailyKeys / maxDailyKeysAmount : 0;
        // The slide starts from where the bar stands now, so a new amount that comes in the middle
        // of a slide does not throw it back. With 12 keys of 30 it ends at 0.4. The help popup's
        // bar is set there without a slide.
        dailyTasksSliderTween->From = dailyTasksSliderTween->Value();
        dailyTasksSliderTween->To = fraction;
        dailyTasksSliderTween->ResetToBeginning();
        dailyTasksSliderTween->PlayForward();
        dtSliderHelpPopup->From = dtSliderHelpPopup->To = fraction;
        dtSliderHelpPopup->ResetToEnd();
        rollingCurrentDailyKeysAmount->UpdateNumber(dailyKeys, 0.5f);
    }
    // Only closed chests are marked as reached, so one already claimed is not offered again. Both
    // bars are covered because the help popup has chest views of its own.
    for (const auto* slots : {&dailySliderChests, &dtSliderChestsHelpPopup})
        for (const Ref<FashionSeasonsChestView>& chest : *slots)
            if (chest->IsClosed() && dailyKeys >= float(chest->RequiredKeys())) chest->SetReached(true);
    ShowDailyKeysCap();
    RestartDailyChestsAnimations();
}

void DailyTasksView::RestartDailyChestsAnimations() {
    // The running wave is stopped before the chests are, or it would go on to start some of them
    // again and overlap the new wave.
    coResetDailyChestsAnimations.Stop();
    for (const Ref<FashionSeasonsChestView>& chest : dailySliderChests) chest->StopAnimations();
    coResetDailyChestsAnimations = StartRoutine(StartChestAnimationsWave());
}

Routine DailyTasksView::StartChestAnimationsWave() {
    // The first chest starts after the current frame ends, and the others follow 0.3 seconds
    // apart, so the third moves about 0.6 seconds after the first.
    co_await EndOfFrame();
    for (const Ref<FashionSeasonsChestView>& chest : dailySliderChests) {
        chest->StartAnimations();
        co_await Seconds(FashionSeasonsController::TimeBetweenWaveAnimations);
    }
}

// Claims

void DailyTasksView::OnClickDailyChest(FashionSeasonsChestView& chest) {
    // A chest not yet reached previews just the first of its rewards. This comes before the check
    // for a pending request, so a preview opens even while one is under way.
    if (!chest.IsReached()) {
        std::vector<FashionSeasonsRewardData> first;
        if (!chest.Rewards().empty()) first.push_back(chest.Rewards().front());
        return Panel().ShowRewardsPreview(first);
    }
    if (Panel().IsWaitingRequest()) return;
    Claim(chest.Id(), nullptr, &chest);
}

void DailyTasksView::OnClaimTaskReward(DailyQuestView& quest) {
    if (Panel().IsWaitingRequest()) return;
    Claim(quest.currentQuestData.id, &quest, nullptr);
}

// Exactly one of quest and chest is given, and the other is null.
void DailyTasksView::Claim(const std::string& id, Ref<DailyQuestView> quest, Ref<FashionSeasonsChestView> chest) {
    // Noted now, because the chest may be destroyed before the answer comes, and a null Ref could
    // then no longer tell a chest's claim from a quest's.
    const bool isChest = bool(chest);
    // The request belongs to Forever() and not to this view, so the player's new data is taken
    // even if the panel closes meanwhile. Only the drawing below needs the view and the claimed
    // row or chest to be still there.
    WebCom::instance->Request(
        Forever(), "battlepass/daily/claim", {{"quest_id", id}},
        [self = Ref(this), quest, chest, isChest](const Json& answer) {
            if (!answer.IsObject() || answer.Size() == 0) return;
            if (IsRefusal(answer)) return ShowMessage(answer);
            PlayerData.Parse(answer["lady_stats"]);
            GUIManager::instance->PopulateHud();
            Ports::onHomeNotificationsChanged();
            if (!self || (isChest ? !chest : !quest)) return;
            self->ClaimDailyDone(answer, quest, chest);
        },
        Panel().Waiting());
}

void DailyTasksView::ClaimDailyDone(const Json& answer, Ref<DailyQuestView> quest, Ref<FashionSeasonsChestView> chest) {
    FashionSeasonsController& panel = Panel();
    SeasonChestsView& season = *panel.seasonView;
    const Json& requirements =
        answer["lady_stats"]["fashion_season_data"]["season_chests_data"]["next_chest_requirements"];
    if (season.isSeasonViewLoaded) season.SetNextChestRequirements(requirements);

    const Json& claimed = answer["claimed_rewards"];
    if (claimed.IsList() && !claimed.Items().empty()) {
        const FashionSeasonsRewardData reward = FashionSeasonsRewardData::Parse(claimed.Items()[0]);
        if (reward.type == ChestRewardType::BattlepassKeys) {
            // The keys are added without a cap here. SetDailyKeysAmount cuts the sum later, while
            // the season's count takes the full amount.
            dailyKeys += float(reward.amount);
            // The season's next load shows them when its tab has not been opened yet.
            if (season.isSeasonViewLoaded) season.SetSeasonsKeysAmount(panel.SeasonKeys() + float(reward.amount));
        }
    }

    if (chest) {
        SetDailyKeysAmount(-1);
        chest->SetClaimed(true);
        panel.ClaimPopup().Show(*chest, claimed, "");
        // The help popup's copy of the chest is another view, so it is found by its id.
        for (const Ref<FashionSeasonsChestView>& slot : dtSliderChestsHelpPopup)
            if (slot->Id() == chest->Id()) slot->SetClaimed(true);
    } else {
        FlyQuestKeys(*quest);
        quest->SetToComplete();
    }
    panel.UpdateTabBadges();
}

void DailyTasksView::FlyQuestKeys(DailyQuestView& quest) {
    // dailyKeys already includes the reward here. With a cap of 30, going from 23 to 28 sends keys
    // to the bar too, and the bar moves when they finish. Going from 23 to 32 finds no room left:
    // the bar is set full at once and gets no flying keys.
    if (dailyKeys < maxDailyKeysAmount) {
        quest.StartRewardAnimation(Panel().imgHeaderChest, rectDailySliderKeysTarget, {},
                                   {this, [this] { SetDailyKeysAmount(-1); }});
        return;
    }
    SetDailyKeysAmount(-1);
    quest.StartRewardAnimation(Panel().imgHeaderChest, nullptr, {}, {});
}

// Shortcuts and help

void DailyTasksView::OnArenaShortcutClick() {
    GoToUnlessThere("Arena");
}

void DailyTasksView::OnPageantShortcutClick() {
    GoToUnlessThere("BeautyPageant");
}

void DailyTasksView::OnHelpPopupCellSnap() {
    // The old page's dot is dimmed before the index changes, as that index is the sole record of
    // which dot was lit. Pages beyond the dots are tolerated.
    if (dtHelpPopupCurrentPage < std::ssize(dailyHelpPageDots))
        dailyHelpPageDots[dtHelpPopupCurrentPage]->SetColor(InactivePageIndexColor);
    dtHelpPopupCurrentPage = dailyHelpSnapper->index;
    if (dtHelpPopupCurrentPage < std::ssize(dailyHelpPageDots))
        dailyHelpPageDots[dtHelpPopupCurrentPage]->SetColor(ActivePageIndexColor);
}

} // namespace velmora
