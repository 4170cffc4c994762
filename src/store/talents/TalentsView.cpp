/*
 * Shows one talent as a card, and buys or extends it. The state of activePeriod decides what the
 * button says, so each change of it has to be followed by NameAction when the talent starts or
 * ends. Both ends of a run pass through OnStartedOrEnded, which also signals a change of the
 * interior talent.
 */
#include "store/talents/TalentsView.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "store/talents/TalentViewController.h"

namespace velmora {

REGISTER_COMPONENT(TalentsView);

void TalentsView::OnCreate() {
    activateButton->onClick.Connect(this, &TalentsView::BuyTalent);
    activePeriod->onEnd.Connect(this, &TalentsView::OnStartedOrEnded);
}

void TalentsView::FillView(const Talents& shown) {
    talent = shown;
    Translation::SetText(txtName, talent.name);
    Translation::SetText(txtDescription, talent.description);
    duration->SetText(std::to_string(talent.days) + Translate("global_time_days_short"));
    price->Show({Resource::Diamonds, talent.price});
    for (const Ref<Node>& art : talentArt) art->SetActive(art->tag == talent.id);
    charismaBonus->SetActive(talent.id == TalentViewController::CharismaTalentId && talent.maxBonusValue > 0);
    txtCharismaBonus->SetText(fmt::format("+{}", talent.maxBonusValue));
    // Set before NameAction, which asks whether the period is running.
    activePeriod->SetSecondsLeft(talent.secondsLeft);
    NameAction();
}

void TalentsView::BuyTalent() {
    // The guard is tested first, so a tap during a purchase does not check the diamonds again.
    if (isButtonClicked || !GUIManager::instance->ValidateSpendingDiamonds(talent.price)) return;
    WebCom::instance->Request(this, "vipshop/buy/talent", {{"id", talent.id}}, &TalentsView::BuyTalentDone,
                              {.holding = isButtonClicked, .refreshesBalances = true});
    // Logged with the request, whatever the server then answers.
    AnalyticsManager::LogVipShopPurchase("Talent", talent.id);
}

void TalentsView::BuyTalentDone(const Json& answer) {
    constexpr int64_t kDay = 24 * 60 * 60;
    if (!IsAccepted(answer)) return NotifyMessage(answer);
    // Read before Extend, which may set the period running and so hide that this was a first
    // start.
    const bool wasRunning = activePeriod->IsRunning();
    // Seven days add 604800 seconds, which the card works out itself without reading a new time
    // from the answer.
    activePeriod->Extend(talent.days * kDay);
    ToggleActionButtons(false);
    // An extension changes neither the button's word nor the interior talent's effect, so only a
    // start is announced.
    if (!wasRunning) StartRoutine(AnnounceStart());
}

// The shell asks for her balances as soon as this answer is handled; the apartment asks for its income after them.
Routine TalentsView::AnnounceStart() {
    co_await NextFrame();
    OnStartedOrEnded();
}

void TalentsView::OnStartedOrEnded() {
    NameAction();
    if (talent.id == TalentViewController::InteriorTalentId) TalentViewController::onInteriorTalentChanged();
}

void TalentsView::NameAction() {
    txtAction->SetTextTag(activePeriod->IsRunning() ? "hud_vip_talent_extend" : "hud_vip_talent_activate");
}

} // namespace velmora
