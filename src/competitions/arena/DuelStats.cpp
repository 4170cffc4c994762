/*
 * Draws the stats panel from a kept copy of the latest standing. UpdateDuelStats stores that copy
 * and RefreshDuelStatsPanel draws it, so a refresh before the first standing arrives changes
 * nothing. Two routines run beside it: one blinks the warning sign, the other watches the boosters
 * panel. The close of that panel, or new totals from the popularity panel, raises OnStatsChanged.
 */
#include "competitions/arena/DuelStats.h"

#include "competitions/arena/Arena.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"

namespace velmora {
namespace {

constexpr double kBoostersPoll = 0.1;
constexpr double kBlink = 0.2;
constexpr double kAfterSecondDim = 0.4;

// A stat missing from the table keeps the fallback, for which the caller passes the total it
// already has.
int TotalOf(const PopularityStatsTable& stats, PopularityStat::Type type, int fallback) {
    const auto found = stats.find(type);
    return found == stats.end() ? fallback : found->second.total;
}

} // namespace

REGISTER_COMPONENT(DuelStats);

void DuelStats::OnCreate() {
    PopularityNotifications::OnPopularityCloseEvent.Connect(this, &DuelStats::OnPopularityStatsChanged);
    // StatViews returns a temporary array that ends with the loop, so each handler captures its
    // own copy of the Ref; a captured reference would dangle.
    for (const Ref<DuelStatView>& view : StatViews()) {
        view->button->onClick.Connect(this, [this, view] { OnDuelStatPress(*view); });
        view->goBoosterButton->onClick.Connect(this, [this, view] { OnBoosterStatPress(view->trTooltipTarget); });
    }
    goCarBoosterIcon->onClick.Connect(this, [this] { OnCarBoosterPress(goCarBoosterIcon->node); });
    imgStatWarning->onClick.Connect(this, [this] { OnStatWarningPress(imgStatWarning->node); });
}

std::array<Ref<DuelStatView>, 6> DuelStats::StatViews() const {
    return {statStyle, statCreativity, statDevotion, statBeauty, statGenerosity, statLoyalty};
}

// Showing

void DuelStats::Show() {
    SetActive(true);
    transitions.FadeCanvasGroupIn(cgPanel);
    animatorStats->SetEnabled(true);
    ShowButtons();
    // The old listener ends before a new one starts, so showing the panel again does not leave two
    // of them polling, each raising OnStatsChanged for the same close.
    boostersListener.Stop();
    boostersListener = StartRoutine(ListenForVipShopBoosters());
    // Must follow SetActive(true), because the warning blinks only while the panel is active in
    // the tree. A standing that came while it was hidden gets its blink here.
    RefreshDuelStatsPanel();
}

void DuelStats::ShowButtons() {
    cgButtons->SetActive(true);
}

void DuelStats::HideButtons() {
    cgButtons->SetActive(false);
}

void DuelStats::Hide() {
    SetActive(false);
    // Hiding can fall in the dim half of a blink, so the sign and its glow get their full tints
    // back.
    SetWarningLook(Color::White(), Color::White());
    animatorStats->SetEnabled(false);
}

void DuelStats::UpdateDuelStats(const DuelPopularityData& duelPopularityData) {
    CurrentPopularityData = duelPopularityData;
    RefreshDuelStatsPanel();
}

void DuelStats::RefreshDuelStatsPanel() {
    if (!CurrentPopularityData) return;
    const DuelPopularityData& data = *CurrentPopularityData;
    for (const Ref<Label>& cost : txtDuelCost) cost->SetText(std::to_string(Arena::energyCostForDuel));
    imgStatWarning->SetActive(data.isWeak);
    // Each refresh starts the blink over. The sign's activity is set just above, since the check
    // below depends on it.
    lowStatsWarningSignCoroutine.Stop();
    if (node->IsActiveInTree() && imgStatWarning->node->IsActiveInTree())
        lowStatsWarningSignCoroutine = StartRoutine(StartWarningAnim());

    // std::tie holds references, so these names are aliases into the standing, not copies. The
    // boosters are counts per stat, hence the tests against 0.
    const auto& [totals, flags, boosters] = std::tie(data.totals, data.flags, data.boosters);
    statStyle->Set(totals.style, flags.style, boosters.style > 0);
    statCreativity->Set(totals.creativity, flags.creativity, boosters.creativity > 0);
    statDevotion->Set(totals.devotion, flags.devotion, boosters.devotion > 0);
    statBeauty->Set(totals.beauty, flags.beauty, boosters.beauty > 0);
    statGenerosity->Set(totals.generosity, flags.generosity, boosters.generosity > 0);
    statLoyalty->Set(totals.loyalty, flags.loyalty, boosters.loyalty > 0);

    goCarBoosterIcon->SetActive(!data.carBoosters.empty());
    // The tooltip has two sides, so the first two boosts fill left and right and later ones are
    // not shown: beauty "10", loyalty "5" and style "3" give beauty on the left and loyalty on the
    // right. Clearing all four first keeps an earlier car's boost from lingering when this one has
    // fewer.
    leftBoosterType = leftBoosterAmount = rightBoosterType = rightBoosterAmount = "";
    int index = 0;
    for (const auto& [stat, percent] : data.carBoosters) {
        (index == 0 ? leftBoosterType : rightBoosterType) = stat;
        (index == 0 ? leftBoosterAmount : rightBoosterAmount) = percent;
        if (++index == 2) break;
    }
    for (const Ref<Node>& label : goPromoLabels) label->SetActive(StaticData.isArenaBlackFridayPromoActive);
}

// Tooltips

void DuelStats::ShowTooltip(Ref<Node> anchor, const std::string& tag) {
    // The controller is an optional piece; without it a press shows nothing.
    if (tooltipController) tooltipController->Show(anchor, {.description = Translate(tag)});
}

void DuelStats::OnDuelStatPress(DuelStatView& statView) {
    const char* tag = statView.Flag >= 1   ? "arena_stat_above"
                      : statView.Flag == 0 ? "arena_stat_average"
                                           : "arena_stat_below";
    ShowTooltip(statView.trTooltipTarget, tag);
}

void DuelStats::OnBoosterStatPress(Ref<Node> target) {
    ShowTooltip(target, "arena_stat_booster_info");
}

void DuelStats::OnCarBoosterPress(Ref<Node> target) {
    TooltipViewData data;
    data.SetTooltipBasicTexts("", Translate("arena_car_booster"));
    data.SetTooltipView(ChildAlignment::Top, TextAlign::Left, TooltipDirection::Top, {}, Insets{}, 0,
                        TooltipHorizontalPivot::Center);
    // atoi takes the leading digits, so "12" becomes 12, and text that starts with no number
    // becomes 0 instead of raising an error.
    data.SetCarBoostersData(leftBoosterType, std::atoi(leftBoosterAmount.c_str()), rightBoosterType,
                            std::atoi(rightBoosterAmount.c_str()));
    if (tooltipController) tooltipController->Show(target, data);
}

void DuelStats::OnStatWarningPress(Ref<Node> target) {
    ShowTooltip(target, "arena_stats_warning");
}

// What changes her stats

void DuelStats::OnPopularityStatsChanged(const PopularityStatsTable& stats) {
    // Changes the totals inside the kept standing. The flags, boosters and warning stay as they
    // were until UpdateDuelStats brings a whole new standing.
    if (stats.empty() || !CurrentPopularityData) return;
    using Type = PopularityStat::Type;
    PopularityStats& totals = CurrentPopularityData->totals;
    totals.style = TotalOf(stats, Type::Style, totals.style);
    totals.creativity = TotalOf(stats, Type::Creativity, totals.creativity);
    totals.devotion = TotalOf(stats, Type::Devotion, totals.devotion);
    totals.beauty = TotalOf(stats, Type::Beauty, totals.beauty);
    totals.generosity = TotalOf(stats, Type::Generosity, totals.generosity);
    totals.loyalty = TotalOf(stats, Type::Loyalty, totals.loyalty);
    RefreshDuelStatsPanel();
    OnStatsChanged();
}

// Raises OnStatsChanged on the step from open to closed: polls that read closed, open, open,
// closed raise it once, at the last. The instance is looked up anew at each poll, and a missing
// one counts as closed.
Routine DuelStats::ListenForVipShopBoosters() {
    bool isBoostersOpen = false;
    while (true) {
        co_await Seconds(kBoostersPoll);
        const Ref<PopularityBoostersController>& boosters = PopularityBoostersController::instance;
        const bool isOpen = boosters && boosters->node->IsActiveInTree();
        if (isBoostersOpen && !isOpen) OnStatsChanged();
        isBoostersOpen = isOpen;
    }
}

// The arguments are factors on the configured tints, so white restores a tint and the blink never
// overwrites it.
void DuelStats::SetWarningLook(Color sign, Color glow) {
    imgStatWarningSign->SetColor(warningTint * sign);
    imgStatWarningGlow->SetColor(glowTint * glow);
}

// Dims in pairs: 0.2 s full, 0.2 s dim, 0.2 s full, then a longer dim of 0.4 + 0.2 = 0.6 s, 1.2 s
// in all. The loop ends by itself once it finds the sign inactive at the start of a turn.
Routine DuelStats::StartWarningAnim() {
    int dims = 0;
    co_await Seconds(kBlink);
    while (imgStatWarning->node->IsActiveInTree()) {
        SetWarningLook(Color::White(), Color::White());
        co_await Seconds(kBlink);
        SetWarningLook(colorLowerAlpha, Color::Clear());
        if (++dims % 2 == 0) co_await Seconds(kAfterSecondDim);
        co_await Seconds(kBlink);
    }
}

} // namespace velmora
