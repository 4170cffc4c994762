/*
 * Draws the duel replay and the rewards popup, and starts their animations. GuildDuelView hands a
 * member's stats to her bars, and gives access to single bars and stars so that a caller can wear
 * them down, reveal them or send them flying. The counters take their final value as soon as an
 * animation starts, while the screen catches up over its duration. Each animation gets its ends
 * and duration first, then is rewound and played. ResetView puts a side's bars, stars and result
 * back to their empty state for another run.
 */
#include "guilds/duels/GuildDuelViews.h"

#include "core/pictures/IconsManager.h"
#include "core/text/Translation.h"
#include "guilds/duels/GuildDuelData.h"
#include "guilds/duels/GuildDuelRules.h"

namespace velmora {

REGISTER_COMPONENT(GuildDuelProgressbarView);
REGISTER_COMPONENT(GuildDuelStarView);
REGISTER_COMPONENT(GuildDuelResultView);
REGISTER_COMPONENT(GuildDuelThrownObjectView);
REGISTER_COMPONENT(GuildDuelView);
REGISTER_COMPONENT(GuildDuelRewardsView);

void GuildDuelProgressbarView::OnCreate() {
    styleSlider->onValueChanged.Connect(this, [this](float) { OnSliderValueChange(); });
}

// Writes the exact number and moves the slider without its callback, which would otherwise
// recompute the label from the fill. The top of 0 is stored as 1 because BarLabel multiplies by
// it, and must use the same top that BarFraction divides by.
void GuildDuelProgressbarView::Refresh() {
    styleValue->SetText(std::to_string(currentValue));
    if (maxValue == 0) maxValue = 1;
    styleSlider->SetValueWithoutNotify(GuildDuelRules::BarFraction(currentValue, maxValue));
}

void GuildDuelProgressbarView::ChangeStatValue(int current, int max, float) {
    currentValue = current;
    maxValue = max;
    Refresh();
}

// The start is taken before the value changes and the end after it: at 80 of 100, adding -30 runs
// the fill from 0.8 to 0.5. currentValue is 50 at once and is not clamped, so it can drop below 0,
// which StarFor treats as an empty bar.
void GuildDuelProgressbarView::ChangeSliderValue(int valueToAdd, float animationTime) {
    betweenSlider->From = GuildDuelRules::BarFraction(currentValue, maxValue);
    currentValue += valueToAdd;
    betweenSlider->To = GuildDuelRules::BarFraction(currentValue, maxValue);
    betweenSlider->Duration = animationTime;
    betweenSlider->ResetToBeginning();
    betweenSlider->PlayForward();
}

// Reads the slider and not currentValue, which already holds the end value while the bar is still
// moving. A fill of 0.65 with a top of 100 shows 65.
void GuildDuelProgressbarView::OnSliderValueChange() {
    styleValue->SetText(std::to_string(GuildDuelRules::BarLabel(styleSlider->Value(), maxValue)));
}

// Both ends go to 0 before the rewind, so that the animation does not start again from the last
// member's fill.
void GuildDuelProgressbarView::ResetView() {
    betweenSlider->From = 0;
    betweenSlider->To = 0;
    betweenSlider->ResetToBeginning();
    currentValue = 0;
    maxValue = 1;
    styleValue->SetText("0");
    styleSlider->SetValueWithoutNotify(0);
}

void GuildDuelStarView::OnCreate() {
    betweenTransform->OnFinish.Connect(this, &GuildDuelStarView::OnAnimationFinish);
    node->SetActive(false);
}

// The place is noted at the first reveal only, before any flight has moved the star. Later reveals
// bring it back there and undo the turn left by the last flight.
void GuildDuelStarView::Reveal(float animationTime) {
    if (!hasStartPlace) {
        startPlace = node->WorldPosition();
        hasStartPlace = true;
    }
    node->SetWorldPosition(startPlace);
    node->SetRotation(0);
    node->SetActive(true);
    betweenScale->Duration = animationTime;
    betweenScale->ResetToBeginning();
    betweenScale->PlayForward();
}

// Starts from where the star is now, so call Reveal first. Move and spin share one duration and
// end together; the end of the move hides the star through OnAnimationFinish.
void GuildDuelStarView::FlyTo(Vec2 target, float animationTime) {
    betweenTransform->From = node->WorldPosition();
    betweenTransform->To = target;
    betweenTransform->Duration = animationTime;
    betweenRotation->Duration = animationTime;
    betweenTransform->ResetToBeginning();
    betweenRotation->ResetToBeginning();
    betweenTransform->PlayForward();
    betweenRotation->PlayForward();
}

// A star that was never revealed has no noted place and is just switched off, which lets
// GuildDuelView::ResetView hide all stars alike.
void GuildDuelStarView::Hide() {
    if (hasStartPlace) node->SetWorldPosition(startPlace);
    node->SetActive(false);
}

void GuildDuelStarView::OnAnimationFinish() {
    Hide();
}

// Adding 0 returns early, so a side that earns nothing shows no pulse. With 2 stars, adding 3
// counts from 2 to 5, and value is 5 at once, so the next call starts from the full sum.
void GuildDuelResultView::AddValue(int addValue, float animationTime) {
    if (addValue == 0) return;
    textBetweenCount->From = value;
    value += addValue;
    textBetweenCount->To = value;
    textBetweenCount->Duration = animationTime;
    starBetweenScale->ResetToBeginning();
    textBetweenCount->ResetToBeginning();
    starBetweenScale->PlayForward();
    textBetweenCount->PlayForward();
}

void GuildDuelResultView::ResetView() {
    value = 0;
    textBetweenCount->From = 0;
    textBetweenCount->To = 0;
    starBetweenScale->ResetToBeginning();
    textBetweenCount->ResetToBeginning();
}

void GuildDuelThrownObjectView::OnCreate() {
    betweenTransform->OnFinish.Connect(this, &GuildDuelThrownObjectView::OnAnimationFinish);
    HideAll();
}

// The type is kept for the landing, where it picks the particles. A type other than "tomato" or
// "egg" still runs the flight, but with no picture.
void GuildDuelThrownObjectView::PlayAnimation(Vec2 from, Vec2 to, const std::string& thrown, float animationTime) {
    type = thrown;
    const Image* picture = thrown == "tomato" ? tomatoSprite.Get() : thrown == "egg" ? eggSprite.Get() : nullptr;
    image->SetSprite(picture ? picture->GetSprite() : SpritePtr{});
    image->node->SetActive(picture != nullptr);
    if (picture) image->SetNativeSize();
    node->SetActive(true);
    betweenTransform->From = from;
    betweenTransform->To = to;
    betweenTransform->Duration = animationTime;
    betweenTransform->ResetToBeginning();
    betweenTransform->PlayForward();
}

// Only the picture is hidden on landing. The particles are moved to the place the throw reached
// before they play; an unknown type ends without any.
void GuildDuelThrownObjectView::OnAnimationFinish() {
    image->node->SetActive(false);
    ParticleSystem* particles = type == "tomato" ? tomatoParticles.Get() : type == "egg" ? eggParticles.Get() : nullptr;
    if (!particles) return;
    particles->node->SetWorldPosition(node->WorldPosition());
    particles->node->SetActive(true);
    particles->Play();
}

void GuildDuelThrownObjectView::HideAll() {
    image->node->SetActive(false);
    tomatoParticles->Stop();
    eggParticles->Stop();
    tomatoParticles->node->SetActive(false);
    eggParticles->node->SetActive(false);
}

void GuildDuelView::OnCreate() {
    btnLadyName->onClick.Connect(this, &GuildDuelView::OnNameTextClick);
}

// The header shows the club's name until ShowMember puts a member's there. Clearing the tooltip
// text keeps a click on the name from showing an earlier member's tooltip.
void GuildDuelView::ShowClub(const GuildLogoData& big, const GuildLogoData& small, const std::string& name,
                             int members) {
    guildLogo->Show(big, small);
    txtClubName->SetText(name);
    txtHeader->SetText(name);
    tooltipDescription.clear();
    SetMembers(members);
}

void GuildDuelView::SetMembers(int members) {
    membersValue = members;
    txtMembersCount->SetText(std::to_string(members));
}

// Bars are scaled to this member alone: with a largest stat of 80, a stat of 40 fills half and 80
// fills all. A stat missing from the map counts as 0, and the loop stops at the shorter of the
// bars and the six stats.
void GuildDuelView::ShowMember(const std::string& name, const std::string& tooltipText,
                               const std::map<std::string, int>& stats) {
    txtHeader->SetText(name);
    tooltipDescription = tooltipText;
    const int max = GuildDuelRules::LargestStat(stats);
    for (size_t k = 0; k < progressbars.size() && k < GuildDuelStats::indexToStat.size(); ++k) {
        const auto found = stats.find(GuildDuelStats::indexToStat[k]);
        progressbars[k]->currentValue = found == stats.end() ? 0 : found->second;
        progressbars[k]->maxValue = max;
        progressbars[k]->Refresh();
    }
}

// Leaves the logo, names and member count as they are; ShowClub sets those.
void GuildDuelView::ResetView() {
    for (auto& bar : progressbars) bar->ResetView();
    for (auto& star : stars) star->Hide();
    result->ResetView();
}

void GuildDuelView::OnNameTextClick() {
    if (tooltipDescription.empty() || !tooltip) return;
    TooltipViewData data;
    data.SetTooltipBasicTexts(tooltipDescription, "", true, true);
    data.SetTooltipView(ChildAlignment::TopLeft, TextAlign::Left, TooltipDirection::Top, {}, Insets{}, 0,
                        TooltipHorizontalPivot::Center);
    tooltip->Show(rectTrLadyName, data);
}

// Without a trophy its whole block is hidden, so the icon may keep its earlier picture unseen.
void GuildDuelRewardsView::Show(bool isWin, const std::string& titleTag, const std::string& labelTag,
                                const std::string& prestige, const SpritePtr& trophy) {
    winSprite->SetActive(isWin);
    loseSprite->SetActive(!isWin);
    titleText->SetText(Translate(titleTag));
    labelText->SetText(Translate(labelTag));
    fame->SetText(prestige);
    trophyReward->SetActive(trophy != nullptr);
    if (trophy) trophyIcon->SetSprite(trophy);
}

} // namespace velmora
