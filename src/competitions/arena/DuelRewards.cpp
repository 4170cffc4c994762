// The reward panel of a finished duel: up to four rows, revealed one after another, each flying its reward home.

#include <algorithm>

#include "base/Unicode.h"
#include "competitions/arena/Arena.h"
#include "competitions/arena/DuelController.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "notices/rewards/Rewards.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"
#include "shell/rewards/RewardedVideo.h"
#include "ui_kit/animators/Wiggle.h"

namespace velmora {
namespace {

constexpr float kRevealGap = 0.15f;
constexpr float kDustFirstDelay = 2;
constexpr float kDustRollDelay = 0.5f;
constexpr float kDustRollSeconds = 1.3f;
constexpr float kWiggleSeconds = 0.3f;
/// A currency's tooltip of a word or two sits in the middle above its row, a longer one beside it.
constexpr int TooltipCurrencyWordLengthThreshold = 5;

/// The "tooltip" text, or the "title" of a "tooltip" object.
std::string TooltipOf(const Json& giftCurrencyData) {
    const Json& tooltip = giftCurrencyData["tooltip"];
    return tooltip.IsObject() ? tooltip.TryGetString("title") : tooltip.Text();
}

} // namespace

void DuelController::SetRewards(const Json& rewards) {
    // The rows alone: the guide's hole around them lies among them.
    for (Node* row : trRewardsContainer->Children()) {
        if (row->Get<RewardElement>()) row->SetActive(false);
    }
    SetExpReward(rewards);
    SetEmeraldsReward(rewards);
    if (rewardEmeralds->RewardAmount() == 0) SetDustReward(rewards);
    SetEventCurrencyReward(rewards);
    SetBattlePassReward(rewards);
}

bool DuelController::AreRewardsLanded() const {
    for (const Node* row : trRewardsContainer->Children()) {
        const auto* reward = row->Get<RewardElement>();
        if (reward && row->IsActive() && reward->RewardAmount() > 0 && !reward->IsRewardActionTriggered()) return false;
    }
    const RewardAnimations* flights = RewardAnimations::Instance.Get();
    return !flights || (!flights->IsExperienceIncreaseActive() && !flights->IsEmeraldsIncreaseActive());
}

void DuelController::SetExpReward(const Json& rewards) {
    rewardExperience->SetRewardAmount(rewards.TryGetInt("exp"));
    const int amount = rewardExperience->RewardAmount();
    if (amount < 1) return;
    rewardExperience->SetActive(true);
    rewardExperience->RewardAction = {this, [this, amount] {
                                          RewardAnimations::Instance->IncreaseExperienceAnimation(
                                              CurrencyPosition(*rewardExperience), amount, LerpType::MirrorSlerp);
                                      }};
}

void DuelController::SetEmeraldsReward(const Json& rewards) {
    rewardEmeralds->SetRewardAmount(rewards.TryGetInt("emeralds"));
    const int amount = rewardEmeralds->RewardAmount();
    if (amount < 1) return;
    rewardEmeralds->SetActive(true);
    rewardEmeralds->RewardAction = {this, [this, amount] {
                                        RewardAnimations::Instance->IncreaseEmeraldsAnimation(
                                            CurrencyPosition(*rewardEmeralds), amount, LerpType::MirrorSlerp);
                                        UpdateInformPopups();
                                    }};
    if (!StaticData.isArenaBlackFridayPromoActive) return;
    rewardEmeralds->UpdatePromoAmountText();
    rewardBattlePass->UpdatePromoAmountText();
}

void DuelController::SetDustReward(const Json& rewards) {
    rewardEmeraldDust->SetRewardAmount(rewards.TryGetInt("emerald_dust"));
    rewardEmeraldDust->SetRewardTarget(0);
    const int amount = rewardEmeraldDust->RewardAmount();
    if (amount < 1) return;
    // The player data of this duel's answer comes after its rewards have been set.
    dustCurrent = PlayerData.emeraldDust;
    const int reached = dustCurrent + amount;
    // The server turns each bar filled into an emerald and keeps the rest, which is her dust after this duel.
    dustNew = reached % Arena::dustTarget;
    rewardEmeraldDust->SetActive(true);
    rewardEmeraldDust->RewardAction = {this, [this, reached] {
                                           rewardEmeraldDust->StartRoutine(RollDust(reached));
                                           if (reached < Arena::dustTarget) UpdateInformPopups();
                                       }};
    if (TutorialData.isEnabled) {
        rewardEmeraldDust->SetAdAmount(0);
        rewardEmeraldDust->OnPressAction = {};
        return;
    }
    const RewardedVideo::Offer offer = RewardedVideo::Look(AdRewardsType::EmeraldDust);
    const bool canWatch = offer.state == RewardedVideo::Offer::State::Ready;
    rewardEmeraldDust->SetAdAmount(canWatch ? offer.amount : 0);
    rewardEmeraldDust->OnAdPressAction = {this, &DuelController::OnEmeraldDustRewardPress};
    rewardEmeraldDust->OnPressAction = {this, &DuelController::ShowDustTooltip};
}

// A bar that fills reads full while its emeralds fly home, and then shows the dust left over for the next one, rather
// than a figure past the bar.
Routine DuelController::RollDust(int reached) {
    const int target = Arena::dustTarget;
    co_await rewardEmeraldDust->AnimateTargetProgress(dustCurrent, std::min(reached, target), target, kDustFirstDelay,
                                                      kDustRollDelay, kDustRollSeconds);
    if (reached < target) co_return;
    RewardAnimations::Instance->IncreaseEmeraldsAnimation(CurrencyPosition(*rewardEmeraldDust), reached / target,
                                                          LerpType::Lerp);
    UpdateInformPopups();
    co_await Seconds(kDustRollDelay);
    rewardEmeraldDust->SetRewardAmount(reached % target);
    Wiggle(transitions, rewardEmeraldDust->txtAmount->node, kWiggleSeconds);
}

void DuelController::ShowDustTooltip() {
    TooltipViewData data;
    data.SetTooltipBasicTexts(Translate("hud_vip_exchange_dust_title"), Translate("hud_vip_exchange_dust_description"));
    data.SetTooltipView(ChildAlignment::Center, TextAlign::Center, TooltipDirection::Bottom, {},
                        Insets{.top = 40, .right = 50, .bottom = 20, .left = 50}, 20, TooltipHorizontalPivot::Center);
    tooltipController->Show(rewardEmeraldDust->node, data);
    goEmeraldDustTooltipInfo->SetActive(true);
    tooltipController->onHide.ConnectOnce(this, [this] { goEmeraldDustTooltipInfo->SetActive(false); });
}

void DuelController::SetEventCurrencyReward(const Json& rewards) {
    const Json& giftsCurrency = rewards["gifts_currency"];
    if (!giftsCurrency.IsObject()) return;
    rewardEventCurrency->SetRewardAmount(giftsCurrency.TryGetInt("amount"));
    if (rewardEventCurrency->RewardAmount() < 1) return;
    rewardEventCurrency->SetActive(true);
    rewardEventCurrency->SetEventCurrencyIcon(giftsCurrency.TryGetString("event_id"));
    rewardEventCurrency->OnPressAction = {};
    if (!giftsCurrency.Has("tooltip")) return;
    const std::string description = TooltipOf(giftsCurrency);
    rewardEventCurrency->OnPressAction = {this, [this, description] { ShowEventCurrencyTooltip(description); }};
}

void DuelController::ShowEventCurrencyTooltip(const std::string& description) {
    const bool isShort = Utf16Length(description) <= TooltipCurrencyWordLengthThreshold;
    TooltipViewData data;
    data.SetTooltipBasicTexts("", description);
    data.SetTooltipView(ChildAlignment::TopLeft, TextAlign::Left, TooltipDirection::Top,
                        isShort ? Vec2{0, -30} : Vec2{50, -30}, Insets{}, 0,
                        isShort ? TooltipHorizontalPivot::Center : TooltipHorizontalPivot::Right);
    tooltipController->Show(rewardEventCurrency->node, data);
}

void DuelController::SetBattlePassReward(const Json& rewards) {
    rewardBattlePass->SetRewardAmount(rewards.TryGetInt("battlepass_keys"));
    const int amount = rewardBattlePass->RewardAmount();
    if (amount < 1) return;
    rewardBattlePass->SetActive(true);
    rewardBattlePass->RewardAction = {
        this,
        [this, amount] { GUIManager::instance->ShowFSProgressChest(CurrencyPosition(*rewardBattlePass), amount); }};
}

void DuelController::ShowRewardPanel() {
    cgRewardPanel->SetActive(true);
    int k = 0;
    for (Node* row : trRewardsContainer->Children()) {
        RewardElement* reward = row->Get<RewardElement>();
        if (!reward || !row->IsActive() || reward->RewardAmount() <= 0) continue;
        reward->PlayTransition(static_cast<float>(++k) * kRevealGap, kRevealGap, &transitions);
    }
}

// The header counts the emeralds in as their flight lands, also while the guide holds the server's notices back:
// else the counter would change long after the flight, whenever something next refreshed the header. The rest waits
// then, for the level's rise asks for the level-up notice that the guide asks for in its own time, and the dollars
// already hold what that notice will pay.
void DuelController::UpdateInformPopups() {
    if (!IsCheckingInformPopups) {
        GUIManager::instance->PopulateHud({false, false, true, false, false, false});
        return;
    }
    GUIManager::instance->PopulateHud();
    GUIManager::instance->GetInformPopup();
}

// The bonus for a video

void DuelController::OnEmeraldDustRewardPress() {
    RewardedVideo::Watch(AdRewardsType::EmeraldDust, "WatchAd_Arena_EmeraldDust",
                         {this, &DuelController::OnEmeraldDustAdFinish});
}

void DuelController::OnEmeraldDustAdFinish(bool success) {
    if (!success) return;
    const int bonus = rewardEmeraldDust->AdAmount();
    const Ref<Rewards> rewards = Rewards::Instance();
    rewards->AddRewards(
        std::vector{RewardDataDust{.previous = dustNew, .current = dustNew + bonus, .target = Arena::dustTarget}});
    rewards->Show();
    StartRoutine(WaitForRewardsToClose(bonus));
    rewardEmeraldDust->SetAdAmount(0);
}

Routine DuelController::WaitForRewardsToClose(int increaseAmount) {
    co_await Until([] { return !Rewards::instance || !Rewards::instance->node->IsActiveInTree(); });
    PlayerData.emeraldDust = dustNew + increaseAmount;
    rewardEmeraldDust->SetRewardTarget(Arena::dustTarget);
    rewardEmeraldDust->SetRewardAmount(dustNew + increaseAmount);
    Wiggle(transitions, rewardEmeraldDust->txtAmount->node, kWiggleSeconds);
}

} // namespace velmora
