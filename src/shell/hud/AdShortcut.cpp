#include "shell/hud/AdShortcut.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/pictures/IconsManager.h"
#include "core/ports/AdsPort.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/time/Time.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {
namespace {

struct AdReward {
    const char* icon;
    const char* event;
    int PlayerLoginState::* balance;
    bool (RewardAnimations::*fly)(Vec2, int, LerpType, Action);
    /// Energy has a limit, and a text that says so.
    int PlayerLoginState::* capacity = nullptr;
    const char* limitTag = nullptr;

    bool IsAtLimit() const { return capacity && PlayerData.*balance >= PlayerData.*capacity; }
};

const AdReward& RewardOf(AdRewardsType kind) {
    using Player = PlayerLoginState;
    using Flights = RewardAnimations;
    static const std::map<AdRewardsType, AdReward> rewards{
        {AdRewardsType::dollars,
         {"dollars", "WatchAd_HUD_Dollars", &Player::dollars, &Flights::IncreaseDollarsAnimation}},
        {AdRewardsType::emeralds,
         {"emerald", "WatchAd_HUD_Emeralds", &Player::emeralds, &Flights::IncreaseEmeraldsAnimation}},
        {AdRewardsType::diamonds,
         {"diamonds", "WatchAd_HUD_Diamonds", &Player::diamonds, &Flights::IncreaseDiamondsAnimation}},
        {AdRewardsType::ArenaEnergy,
         {"energyArena", "WatchAd_HUD_ArenaEnergy", &Player::arenaEnergy, &Flights::IncreaseArenaEnergyAnimation,
          &Player::arenaEnergyCapacity, "ads_arena_energy_limit_reached"}},
        {AdRewardsType::BeautyPageantEnergy,
         {"energyPageant", "WatchAd_HUD_BeautyPageantEnergy", &Player::beauty_pageant_energy,
          &Flights::IncreaseBeautyPageantEnergyAnimation, &Player::beauty_pageant_energy_capacity,
          "ads_pageant_energy_limit_reached"}},
    };
    return rewards.at(kind);
}

} // namespace

REGISTER_COMPONENT(AdShortcut);

void AdShortcut::OnCreate() {
    btnWatchAd->onClick.Connect(this, &AdShortcut::OnWatchAdClick);
}

void AdShortcut::Offer(AdRewardsType kind) {
    rewardType = kind;
    const bool canWatch = Ports::ads->CanWatchAd(kind);
    objAdActive->SetActive(canWatch);
    objAdInactive->SetActive(!canWatch);
    imgAdRewardIcon->SetActive(canWatch);
    countDown = canWatch ? 0 : static_cast<double>(Ports::ads->TimeToNextWatch(kind));
    if (canWatch) {
        imgAdRewardIcon->SetSprite(IconsManager::GetIcon(RewardOf(kind).icon));
        txtAdInfo->SetText("+" + Utilities::FormatNumbers(Ports::ads->GetRewardAmount(kind), true));
    } else {
        txtAdInfo->SetText(countDown < 1 ? Translate("global_loading")
                                         : Utilities::GetFormattedRemainingTime(countDown));
    }
}

void AdShortcut::OnFrame() {
    if (countDown <= 0) return;
    countDown = std::max(0.0, countDown - Time::Delta());
    txtAdInfo->SetText(Utilities::GetFormattedRemainingTime(countDown));
    if (countDown == 0) onCooldownEnded();
}

void AdShortcut::OnWatchAdClick() {
    if (!Ports::ads->CanWatchAd(rewardType)) return;
    const AdReward& reward = RewardOf(rewardType);
    if (reward.IsAtLimit()) {
        onDone();
        return GUIManager::instance->ShowErrorPopup(Translate(reward.limitTag));
    }
    AnalyticsManager::LogGenericEvent(reward.event);
    Ports::ads->ShowRewardedVideo(rewardType,
                                  {this, [this, watched = rewardType](bool success) { OnAdFinish(watched, success); }});
}

void AdShortcut::OnAdFinish(AdRewardsType watched, bool success) {
    if (!success) return onDone();

    const AdReward& reward = RewardOf(watched);
    const int amount = Ports::ads->GetRewardAmount(watched);
    PlayerData.*reward.balance = Utilities::ClampToInt(int64_t{PlayerData.*reward.balance} + amount);
    const Action finish{this, [this] { onDone(); }};
    const Vec2 start = imgAdRewardIcon->node->WorldPosition();
    if (!((*RewardAnimations::Instance).*reward.fly)(start, amount, LerpType::Lerp, finish)) finish();
    GUIManager::instance->PopulateHud();
    GUIManager::instance->onHeaderAdRewarded();
}

} // namespace velmora
