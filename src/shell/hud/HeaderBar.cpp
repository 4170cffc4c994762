#include "shell/hud/HeaderBar.h"

#include "base/Geometry.h"
#include "core/state/PlayerData.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "shell/hud/GUIManagerExtendedHeader.h"
#include "shell/rewards/RewardAnimations.h"
#include "shell/rewards/SpendingBurst.h"

namespace velmora {
namespace {

constexpr float kRollSeconds = 1;
constexpr int kMostEnergyShown = 99;

GUIManagerExtendedHeader& ExtendedHeader() {
    return *GUIManager::instance->extendedHeader;
}

} // namespace

REGISTER_COMPONENT(HeaderBar);

HeaderBar::Balances HeaderBar::Balances::OfPlayer() {
    return {PlayerData.arenaEnergy, PlayerData.beauty_pageant_energy, PlayerData.dollars, PlayerData.emeralds,
            PlayerData.diamonds,    PlayerData.fashionPoints};
}

void HeaderBar::OnCreate() {
    const auto pullsDown = [this](Button& button, HeaderView view) {
        button.onClick.Connect(this, [view] { ExtendedHeader().OnHeaderClick(view); });
    };
    pullsDown(*btnLevel, HeaderView::Level);
    pullsDown(*btnEnergy, HeaderView::Energy);
    pullsDown(*btnDollars, HeaderView::Dollars);
    pullsDown(*btnEmeralds, HeaderView::Emeralds);
    pullsDown(*btnDiamonds, HeaderView::Diamonds);
    btnPopularity->onClick.Connect(GUIManager::instance, &GUIManager::OnPopularityClick);
}

void HeaderBar::Populate(HudCounters counters) {
    if (!hasFigures && PlayerData.level > 0) return ShowFirstFigures();
    const Balances before = std::exchange(balances, Balances::OfPlayer());
    MarkChanges(before, balances);
    RollWhenRewardsArrive(counters);
}

void HeaderBar::MarkChanges(const Balances& before, const Balances& now) {
    const auto spent = [&](int Balances::* value) { return int64_t{before.*value} - now.*value; };
    const int64_t arena = spent(&Balances::hudArenaEnergy);
    const int64_t pageant = spent(&Balances::hudBeautyPageantEnergy);
    const int64_t dollars = spent(&Balances::hudDollars);
    const int64_t emeralds = spent(&Balances::hudEmeralds);
    const int64_t diamonds = spent(&Balances::hudDiamonds);

    IfSpendingSpawnParticles(*imgArenaEnergy, arena);
    IfSpendingSpawnParticles(*imgBeautyPageantEnergy, pageant);
    IfSpendingSpawnParticles(*imgPopularity, spent(&Balances::hudFashionPoints));
    IfSpendingSpawnParticles(*imgDollars, DollarSpendingSize(dollars));
    IfSpendingSpawnParticles(*imgEmeralds, emeralds);
    IfSpendingSpawnParticles(*imgDiamonds, diamonds);
    if (dollars != 0 || emeralds != 0 || diamonds != 0) SoundManager::instance->PlayOneShot(audioIncreaseCurrency);
    if (arena < 0 || pageant < 0) SoundManager::instance->PlayOneShot(audioIncreaseEnergy);
    // The sheet's energy and its maximum are the full figures at once; only the counters and bars wait for flights.
    if (arena != 0 || pageant != 0) ExtendedHeader().ShowEnergyAmounts();
}

void HeaderBar::RollWhenRewardsArrive(HudCounters counters) {
    const RewardAnimations& flights = *RewardAnimations::Instance;
    const auto roll = [this](bool isWanted, AnimationParameters& kind, void (HeaderBar::*update)()) {
        if (isWanted) kind.AddOrInvokeOnFirstHitAction({this, update});
    };
    roll(counters.updateDollars, *flights.dollarsAnimation, &HeaderBar::UpdateDollars);
    roll(counters.updateDiamonds, *flights.diamondsAnimation, &HeaderBar::UpdateDiamonds);
    roll(counters.updateEmeralds, *flights.emeraldsAnimation, &HeaderBar::UpdateEmeralds);
    roll(counters.updatePopularity, *flights.popularityAnimation, &HeaderBar::UpdatePopularity);
    // Each energy's counter and bar wait for its own flight: one update of both, run by whichever flight lands
    // first, would count the other energy in before its particles arrive.
    roll(counters.updateEnergy, *flights.arenaEnergyAnimation, &HeaderBar::UpdateArenaEnergy);
    roll(counters.updateEnergy, *flights.beautyPageantEnergyAnimation, &HeaderBar::UpdatePageantEnergy);
    roll(counters.updateExperience, *flights.experienceAnimation, &HeaderBar::UpdateXPBar);
}

// A roll from nothing would pass through figures that are not hers, as if another player's header showed: her first
// figures after a sign-in stand there at once, with neither a burst nor a sound, and only later changes roll.
void HeaderBar::ShowFirstFigures() {
    hasFigures = true;
    balances = Balances::OfPlayer();
    txtLevel->UpdateImmediate(PlayerData.level);
    shownLevel = PlayerData.level;
    imgLevelProgress->SetFillAmount(Clamp01(PlayerData.levelProgress / 100));
    txtArenaEnergy->UpdateImmediate(std::min(PlayerData.arenaEnergy, kMostEnergyShown));
    txtBeautyPageantEnergy->UpdateImmediate(std::min(PlayerData.beauty_pageant_energy, kMostEnergyShown));
    txtDollars->UpdateImmediate(PlayerData.dollars);
    txtEmeralds->UpdateImmediate(PlayerData.emeralds);
    txtDiamonds->UpdateImmediate(PlayerData.diamonds);
    txtPopularity->UpdateImmediate(PlayerData.fashionPoints);
    ExtendedHeader().ShowAmounts();
    ExtendedHeader().ShowEnergy();
    ExtendedHeader().ShowEnergyAmounts();
    ExtendedHeader().ShowExperience();
}

void HeaderBar::UpdateDollars() {
    txtDollars->UpdateNumber(PlayerData.dollars, kRollSeconds);
    ExtendedHeader().ShowAmounts();
}

void HeaderBar::UpdateEmeralds() {
    txtEmeralds->UpdateNumber(PlayerData.emeralds, kRollSeconds);
    ExtendedHeader().ShowAmounts();
}

void HeaderBar::UpdateDiamonds() {
    txtDiamonds->UpdateNumber(PlayerData.diamonds, kRollSeconds);
    ExtendedHeader().ShowAmounts();
}

void HeaderBar::UpdatePopularity() {
    txtPopularity->UpdateNumber(PlayerData.fashionPoints, kRollSeconds);
}

void HeaderBar::UpdateArenaEnergy() {
    txtArenaEnergy->UpdateNumber(std::min(PlayerData.arenaEnergy, kMostEnergyShown), kRollSeconds);
    ExtendedHeader().ShowEnergy();
}

void HeaderBar::UpdatePageantEnergy() {
    txtBeautyPageantEnergy->UpdateNumber(std::min(PlayerData.beauty_pageant_energy, kMostEnergyShown), kRollSeconds);
    ExtendedHeader().ShowEnergy();
}

void HeaderBar::UpdateXPBar() {
    levelFill.EvaluateUpdateXP(*imgLevelProgress, PlayerData.levelProgress / 100);
    ExtendedHeader().ShowExperience();
    txtLevel->UpdateNumber(PlayerData.level, kRollSeconds);

    // The server has queued the notice that celebrates the new level: asked for as the level rises, not at the
    // update after it (the start of the counter's previous roll), which may come only much later or never.
    const int levelBefore = std::exchange(shownLevel, PlayerData.level);
    if (levelBefore != 0 && levelBefore < shownLevel) GUIManager::instance->GetInformPopup();
}

void HeaderBar::MakeGlyphsAhead() {
    Label::MakeGlyphsOf(*node);
    for (const RollingNumberEffect* counter : node->GetAllInChildren<RollingNumberEffect>()) counter->MakeDigitsAhead();
}

void HeaderBar::SetHudToDefaultState() {
    balances = {};
    shownLevel = 0;
    hasFigures = false;
    for (const auto& counter :
         {txtArenaEnergy, txtBeautyPageantEnergy, txtDollars, txtEmeralds, txtDiamonds, txtPopularity}) {
        counter->SetActive(true);
    }
}

} // namespace velmora
