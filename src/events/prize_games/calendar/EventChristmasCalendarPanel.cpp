/*
 * Runs the December calendar: loads the days and prices, lets the player claim or buy a day, and
 * hands out a final reward for the whole calendar. Data and prices arrive by separate requests.
 * The first data answer after opening builds the grid, while later ones refresh only the final
 * reward's state. A tap on a day selects it or previews it if owned, and the claim and buy buttons
 * then act on that selection. Both kinds of purchase share one tap guard, and their server answers
 * lead back to a data refresh.
 */
#include "events/prize_games/calendar/EventChristmasCalendarPanel.h"

#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"
#include "events/prize_games/calendar/ChristmasCalendarRules.h"
#include "notices/preview/ItemsPreviewPopup.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

REGISTER_COMPONENT(EventChristmasCalendarPanel);

void EventChristmasCalendarPanel::OnCreate() {
    emptyThumbViewPrefab->SetActive(false);
    // The day's own button and the item picture on it lead to the same handler, so a tap on either
    // selects the day.
    for (const Ref<EventChristmasCalendarThumbView>& thumb : thumbsViews) {
        thumb->btnThumb->onClick.Connect(this, [this, thumb] { OnClickCalendarThumb(thumb.Get()); });
        thumb->itemThumb->onClick.Connect(
            this, [this, thumb](const Ref<EventItemThumbView>&) { OnClickCalendarThumb(thumb.Get()); });
    }
    goClaimRewardButton->onClick.Connect(this, &EventChristmasCalendarPanel::GetRewardFromDate);
    goBuyRewardButton->onClick.Connect(this, &EventChristmasCalendarPanel::GetRewardFromDate);
    goBtnClaimFinalReward->onClick.Connect(this, &EventChristmasCalendarPanel::GetFinalReward);
    goBtnBuyFinalReward->onClick.Connect(this, &EventChristmasCalendarPanel::GetFinalReward);
    btnRewardBox->onClick.Connect(this, &EventChristmasCalendarPanel::OnRewardBoxClick);
    goInfoButton->onClick.Connect(this, &EventChristmasCalendarPanel::ShowInfoTooltip);
}

void EventChristmasCalendarPanel::Open() {
    instance = this;
    // Clearing this makes the next data answer build the grid again and keeps the reward box from
    // previewing until then.
    isCalendarLoaded = false;
    loadingCircle->SetActive(true);
    finalRewardItemThumbView->SetUpItemThumb();
    // OnData brings back what belongs to the loaded calendar; the day's claim and buy buttons
    // return only when a day is selected.
    for (Node* hidden :
         {calendarGrid.Get(), goClaimRewardButton->node, goBuyRewardButton->node, goBtnClaimFinalReward->node,
          goBtnBuyFinalReward->node, goFinalRewardTitle.Get(), btnRewardBox->node, txtCalendarTitle->node}) {
        hidden->SetActive(false);
    }
    GetData();
    GetPrice();
    PanelController::Open();
}

// The data

void EventChristmasCalendarPanel::GetData() {
    WebCom::instance->Request(this, "event/cc/get/data", {}, &EventChristmasCalendarPanel::OnData);
}

void EventChristmasCalendarPanel::GetPrice() {
    WebCom::instance->Request(this, "event/cc/get/prices", {}, &EventChristmasCalendarPanel::OnPrices);
}

void EventChristmasCalendarPanel::OnData(const Json& answer) {
    if (!answer.IsObject()) return;
    // A refresh after a claim must not repopulate the days, since one of them may be playing its
    // claimed animation.
    if (!isCalendarLoaded) BuildCalendar(answer);

    // The later checks override the earlier: buying is the default, claiming replaces it once the
    // calendar rewards are held, and an owned final reward hides both buttons.
    goBtnBuyFinalReward->SetActive(true);
    hasCalendarRewards = ToLower(answer.TryGetString("hasCalendarRewards")) == "true";
    if (hasCalendarRewards) {
        goBtnBuyFinalReward->SetActive(false);
        goBtnClaimFinalReward->SetActive(true);
    }
    hasFinalRewards = ToLower(answer.TryGetString("hasFinalRewards")) == "true";
    if (hasFinalRewards) {
        // After a win in this panel the routine shows the small checkmark itself at the end;
        // showing it here would spoil the flight of the big one.
        if (!afterClaimedAnimation) goFinalRewardAcquiredCheckmark->SetActive(true);
        goBtnBuyFinalReward->SetActive(false);
        goBtnClaimFinalReward->SetActive(false);
    }

    isCalendarLoaded = true;
    calendarGrid->SetActive(true);
    loadingCircle->SetActive(false);
    txtCalendarTitle->SetActive(true);
    goFinalRewardTitle->SetActive(true);
    btnRewardBox->SetActive(true);
    btnRewardBox->SetInteractable(true);
}

/// Once for each opening: the dates under their days, after the empty cells that put 1 December on its weekday.
void EventChristmasCalendarPanel::BuildCalendar(const Json& answer) {
    // Keyed by day of the month alone, so two dates with the same day number would overwrite each
    // other. The year is that of the last readable date.
    std::map<std::string, Json> byDay;
    int year = 0;
    for (const auto& [date, reward] : answer["rewards"].Members()) {
        const std::optional<ChristmasCalendarRules::CalendarDay> day = ChristmasCalendarRules::ReadDay(date);
        if (!day) continue;
        Json::Object record = reward.IsObject() ? reward.Members() : Json::Object{};
        // The key loses the month and year, so the full date travels inside the record.
        record["original_date"] = Json(date);
        byDay[day->day] = Json(std::move(record));
        year = day->year;
    }
    // Year 0 means that no date could be read, so no weekday can be worked out. In 2024, 1
    // December was a Sunday, which gives six empty cells; in 2025 it was a Monday, which gives
    // none.
    if (year != 0) {
        for (int i = 0; i < ChristmasCalendarRules::LeadingEmptyCells(year); ++i) {
            Node* empty = Utilities::AddChild(calendarGrid.Get(), emptyThumbViewPrefab.Get());
            empty->SetActive(true);
            // The day cells are already in the grid, so the blanks have to go in front of them.
            empty->SetAsFirstSibling();
        }
    }
    for (const Ref<EventChristmasCalendarThumbView>& thumb : thumbsViews) {
        // A day that the server did not send is hidden rather than shown empty.
        const auto found = byDay.find(thumb->Day());
        thumb->SetActive(found != byDay.end());
        if (found != byDay.end()) thumb->PopulateData(found->second);
    }
    // Searched from the end, so the last current day not yet owned is preselected. Skipping owned
    // days matters, because the click handler would open a preview for one.
    for (auto thumb = thumbsViews.rbegin(); thumb != thumbsViews.rend(); ++thumb) {
        if ((*thumb)->IsActive() && (*thumb)->isCurrentDayReward && !(*thumb)->isOwned) {
            OnClickCalendarThumb(thumb->Get());
            break;
        }
    }
    // Only the first final reward is used; with an empty list the stored one stays as it was.
    const Json::List& finals = answer["finalRewards"].Items();
    if (!finals.empty()) ShowFinalReward(finals.front());
}

void EventChristmasCalendarPanel::ShowFinalReward(const Json& reward) {
    EventItemThumbData data = EventItemThumbData::Parse(reward);
    data.rawData = reward;
    // Her tap on the final reward previews it later; a record that the preview could not read is refused now.
    data.ReadForPreview();
    // Stored only after the preview check has passed, so the member never holds a record that
    // failed it.
    finalRewardThumbData = std::move(data);
    finalRewardItemThumbView->UpdateFashionPoints(finalRewardThumbData.fashionPoints);
    finalRewardItemThumbView->Load(finalRewardThumbData.thumbUrl);
}

void EventChristmasCalendarPanel::OnPrices(const Json& answer) {
    if (!answer.IsObject()) return;
    itemPrice = answer.TryGetString("item");
    finalRewardsPrice = answer.TryGetString("final_item");
    for (const Ref<EventChristmasCalendarThumbView>& thumb : thumbsViews) thumb->SetPrice(itemPrice);
    txtClaimRewardButtonPrice->SetText(itemPrice);
    txtBuyFinalRewardButtonPrice->SetText(finalRewardsPrice);
}

// Choosing and opening a date

void EventChristmasCalendarPanel::OnClickCalendarThumb(EventChristmasCalendarThumbView* thumb) {
    // Done before the owned check, so previewing an owned day also drops the earlier selection and
    // its buttons.
    ClearSelection();
    if (thumb->isOwned) return Preview(thumb->record);
    selectedThumb = thumb;
    thumb->SetHighlight(true);
    // Status "1" can be claimed and "2" must be bought; with another status the day is highlighted
    // but offers neither button.
    goClaimRewardButton->SetActive(thumb->status == "1");
    goBuyRewardButton->SetActive(thumb->status == "2");
}

void EventChristmasCalendarPanel::ClearSelection() {
    selectedThumb = {};
    goClaimRewardButton->SetActive(false);
    goBuyRewardButton->SetActive(false);
    for (const Ref<EventChristmasCalendarThumbView>& each : thumbsViews) each->SetHighlight(false);
}

void EventChristmasCalendarPanel::GetRewardFromDate() {
    // Holds the chosen day apart from selectedThumb, which may change while the spending prompt is
    // open.
    const Ref<EventChristmasCalendarThumbView> thumb = selectedThumb;
    if (!thumb || thumb->status == "0" || isButtonClicked) return;
    // Only status "2" costs emeralds; a claimable day goes straight to the request without waiting
    // for prices.
    if (thumb->status != "2") return GetRewardFromDateConfirm(thumb);
    if (!ArePricesKnown()) return;
    const int price = ParseInt(itemPrice).value_or(0);
    // Only a shortfall needs the prompt: at a price of 50, a player with 30 is sent to it and one
    // with 50 goes on directly.
    if (PlayerData.emeralds < price) {
        return spending.CompleteEmeralds(price, {this, [this, thumb] { GetRewardFromDateConfirm(thumb); }});
    }
    GetRewardFromDateConfirm(thumb);
}

void EventChristmasCalendarPanel::GetRewardFromDateConfirm(Ref<EventChristmasCalendarThumbView> thumb) {
    // Checked again because the prompt may call this long after the first check, when the day is
    // gone or another request is running.
    if (!thumb || isButtonClicked) return;
    WebCom::instance->Request(this, "event/cc/open/date", {{"date", thumb->date}},
                              [this, thumb](const Json& answer) { OnDateOpened(thumb, answer); },
                              {.holding = isButtonClicked});
}

void EventChristmasCalendarPanel::OnDateOpened(Ref<EventChristmasCalendarThumbView> thumb, const Json& answer) {
    if (!answer.IsObject()) return;
    // Cleared even when the server refuses, so the player has to choose the day again before
    // another try.
    ClearSelection();
    if (!IsAccepted(answer) || !thumb) return;
    // Opening a day can change what the final reward's buttons should offer; the grid itself is
    // left alone, as it is already loaded.
    GetData();
    GUIManager::instance->UpdatePlayerResources();
    thumb->PlayClaimedAnimation();
    // Missing or unreadable points count as 0 and play no popularity animation.
    const int points = ParseInt(answer["reward"].TryGetString("fashion_points")).value_or(0);
    if (points > 0)
        RewardAnimations::Instance->IncreasePopularityAnimation(thumb->node->WorldPosition(), points, LerpType::Lerp);
}

// The final reward

void EventChristmasCalendarPanel::GetFinalReward() {
    if (isButtonClicked) return;
    // Holding the calendar rewards makes the final one a claim, so neither prices nor diamonds are
    // looked at.
    if (hasCalendarRewards) return GetFinalRewardConfirm();
    if (!ArePricesKnown()) return;
    const int price = ParseInt(finalRewardsPrice).value_or(0);
    if (price <= 0) return GetFinalRewardConfirm();
    // The request is two callbacks away: the payment step opens the confirmation, and only
    // confirming there sends it.
    PayOrTopUp({Resource::Diamonds, price}, Tests::Diamonds,
               {this, [this, price] {
                    GUIManager::instance->OpenDiamondsConfirmationPopup(
                        price, {this, &EventChristmasCalendarPanel::GetFinalRewardConfirm});
                }});
}

void EventChristmasCalendarPanel::GetFinalRewardConfirm() {
    if (isButtonClicked) return;
    WebCom::instance->Request(this, "event/cc/get/final/reward", {}, &EventChristmasCalendarPanel::OnFinalReward,
                              {.holding = isButtonClicked});
}

void EventChristmasCalendarPanel::OnFinalReward(const Json& answer) {
    if (!answer.IsObject()) return;
    if (IsAccepted(answer)) {
        GUIManager::instance->UpdatePlayerResources();
        GUIManager::instance->ShowNotification(Translate("christmas_calendar_final_reward_message"));
        // Hidden at once rather than when the refresh answers, so the reward cannot be asked for
        // again in between.
        goBtnBuyFinalReward->SetActive(false);
        goBtnClaimFinalReward->SetActive(false);
        PlayFinalRewardWonAnimation();
    }
    // Runs after a refusal too, bringing the buttons back in line with the server. After a win it
    // must follow the animation's start, which sets the flag that OnData reads.
    GetData();
}

void EventChristmasCalendarPanel::PlayFinalRewardWonAnimation() {
    afterClaimedAnimation = true;
    StartRoutine(WonAnimation());
}

// The transitions are started without being awaited, so the waits set the overlap. The big
// checkmark shrinks from 0 to 0.6 s, the circle and burst start at about 0.5 and vanish at 1.2,
// and the checkmark then flies to the small one's place until about 1.6.
Routine EventChristmasCalendarPanel::WonAnimation() {
    goFinalRewardAcquiredCheckmark->SetActive(false);
    goFinalRewardBigCheckmark->SetActive(true);
    // An earlier run leaves the big checkmark at the small one's place, so it is brought back to
    // the centre first.
    goFinalRewardBigCheckmark->SetLocalPosition({});
    transitions.ScaleTransform(goFinalRewardBigCheckmark.Get(), {2, 2}, {0.8f, 0.8f}, 0.6f);
    transitions.RotateTransformLocal(goFinalRewardBigCheckmark.Get(), -45, 0, 0.6f);
    co_await Seconds(0.5);
    goFinalRewardCircle->SetActive(true);
    transitions.ScaleTransform(goFinalRewardCircle.Get(), {0.2f, 0.2f}, {1.4f, 1.4f}, 0.5f);
    goFinalRewardExplosion->SetActive(true);
    transitions.ScaleTransform(goFinalRewardExplosion->node, {0.4f, 0.4f}, {1.8f, 1.8f}, 0.5f);
    transitions.FadeGraphic(goFinalRewardExplosion.Get(), 1, 0, 0.5f);
    co_await Seconds(0.7);
    goFinalRewardCircle->SetActive(false);
    goFinalRewardExplosion->SetActive(false);
    transitions.MoveTransformLocal(goFinalRewardBigCheckmark.Get(), {}, goFinalRewardAcquiredCheckmark->LocalPosition(),
                                   0.4f);
    transitions.ScaleTransform(goFinalRewardBigCheckmark.Get(), {0.8f, 0.8f}, {0.3f, 0.3f}, 0.4f);
    // The small checkmark appears about 0.1 s before the big one lands and is hidden, so there is
    // no moment without either.
    co_await Seconds(0.3);
    goFinalRewardAcquiredCheckmark->SetActive(true);
    co_await Seconds(0.1);
    goFinalRewardBigCheckmark->SetActive(false);
}

// Previews and the tooltip

void EventChristmasCalendarPanel::OnRewardBoxClick() {
    // Before the data has come there may be no final reward record to preview.
    if (isCalendarLoaded) Preview(finalRewardThumbData.rawData);
}

void EventChristmasCalendarPanel::Preview(const Json& record) {
    const ItemsPreviewType kind = Utilities::MapItemTypeToPreviewEnumType(record.TryGetString("type"));
    // An item type without a preview of its own maps to None, and the tap then opens nothing.
    if (kind != ItemsPreviewType::None) ItemsPreviewPopup::OpenEventItem(kind, {record});
}

void EventChristmasCalendarPanel::ShowInfoTooltip() {
    tooltip->Show(goInfoButton->node, {.heading = Translate("christmas_calendar_final_reward_title"),
                                       .direction = TooltipDirection::Top,
                                       .childAlignment = ChildAlignment::Center});
}

} // namespace velmora
