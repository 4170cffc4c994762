/*
 * Draws one talent and keeps no rules about who may activate it; the owner decides that and calls
 * the setters. Set may be called again and again on the same view, so it first returns everything
 * to the resting look and then adds a countdown if time is left. ClickTalent and ResetTalent open
 * and close the details through one shared fade, with isClicked as the state between them.
 */
#include "guilds/talents/GuildTalentView.h"

#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace velmora {

REGISTER_COMPONENT(GuildTalentView);

namespace {

// Gives hours with at most two decimals and no trailing zeros. 5400 seconds give "1.50" and then
// "1.5"; 36000 give "10.00", then "10.", then "10". The zeros stop at the point, so the 0 of the
// 10 stays.
std::string HoursOf(int seconds) {
    const double hours = seconds / 3600.0;
    std::string text = fmt::format("{:.2f}", hours);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

} // namespace

void GuildTalentView::OnCreate() {
    goDetails->SetActive(false);
    goActiveFrame->SetActive(false);
}

void GuildTalentView::Set(const GuildTalentData& data) {
    currentData = data;
    goPrices->SetActive(true);
    card->Get<Group>()->SetAlpha(1);
    goActiveTimer->SetActive(false);
    goCooldownTimer->SetActive(false);

    // An empty text leaves the label as it was, so a record without texts does not blank a view
    // that was filled before.
    if (!data.name.empty()) txtName->SetText(data.name);
    if (!data.info.empty()) txtReward->SetText(data.info);
    if (!data.description.empty()) txtDescription->SetText(data.description);
    txtDuration->SetText(Translate("guilds_talent_hours_duration", HoursOf(data.secondsDuration)));

    // The order is a contract with priceGroups and priceLabels: positions 0 to 2 are the current
    // dollars, emeralds and diamonds, 3 to 5 the next ones. The shortest of the three lists ends
    // the loop.
    const std::array prices{data.priceDollars,     data.priceEmeralds,     data.priceDiamonds,
                            data.priceDollarsNext, data.priceEmeraldsNext, data.priceDiamondsNext};
    bool anyNext = false;
    for (size_t i = 0; i < prices.size() && i < priceGroups.size() && i < priceLabels.size(); ++i) {
        ShowPrice(priceGroups[i].Get(), priceLabels[i].Get(), prices[i]);
        if (i >= 3 && prices[i] > 0) anyNext = true;
    }
    goNextPrices->SetActive(anyNext);

    // With no time left neither countdown appears, whatever the status says, and the prices stay
    // visible.
    if (data.secondsLeft < 1) return;
    if (data.IsActive()) {
        goActiveTimer->SetActive(true);
        // A countdown already under way is not started again when the view is refilled.
        if (!activeTimer->IsCounting())
            activeTimer->StartCountdown(data.secondsLeft, {this, &GuildTalentView::OnTimerFinish});
    } else if (data.IsCoolingDown()) {
        goPrices->SetActive(false);
        goCooldownTimer->SetActive(true);
        card->Get<Group>()->SetAlpha(0.5f);
        if (!cooldownTimer->IsCounting())
            cooldownTimer->StartCountdown(data.secondsLeft, {this, &GuildTalentView::OnTimerFinish});
    }
}

void GuildTalentView::ShowPrice(Node* group, Label* label, int price) {
    // A price of 0 hides its whole group; the label then keeps its old text unseen.
    group->SetActive(price > 0);
    if (price > 0) label->SetText(Utilities::FormatNumbers(price, true, false));
}

void GuildTalentView::OnTimerFinish() {
    if (OnTimerFinishAction) OnTimerFinishAction();
}

void GuildTalentView::ClickTalent() {
    isClicked = true;
    goDetails->SetActive(true);
    txtName->SetColor(ClickedTalentTitleColor);
    // Drops the handler that ResetTalent connected, so the end of this forward fade does not run
    // the closing step.
    appearFade->ClearOnFinishEvents();
    appearFade->ResetToBeginning();
    appearFade->PlayForward();
}

void GuildTalentView::ResetTalent() {
    isClicked = false;
    txtName->SetColor(DefaultTitleColor);
    appearFade->ClearOnFinishEvents();
    // The details are hidden only when the reverse fade has ended, otherwise they would vanish at
    // once. The isClicked test keeps them open if the talent was clicked again in the meantime.
    appearFade->OnFinish.Connect(this, [this] {
        if (!isClicked) goDetails->SetActive(false);
    });
    appearFade->ResetToEnd();
    appearFade->PlayReverse();
}

void GuildTalentView::SetActivateButtonActive(bool isActive) {
    btnActivate->node->SetActive(isActive);
}

void GuildTalentView::SwitchActivateButtonEnable(bool enabled) {
    btnActivate->SetInteractable(enabled);
}

void GuildTalentView::SetActivatedFrame(bool isActive) {
    goActiveFrame->SetActive(isActive);
}

void GuildTalentView::SetTalentIcon(const SpritePtr& sprite) {
    icon->SetSprite(sprite);
    icon->SetNativeSize();
}

} // namespace velmora
