/*
 * Shows what a cave tile gave, an item or a currency, and credits it when the popup closes. `Show`
 * stores the type and amount that `OnHide` later reads to raise the player's balance, start the
 * flight animation and refresh the matching HUD counter. An item is reported to `EventDice` as won
 * as soon as it is shown, while its fashion points wait for the closing. The caller's action runs
 * last.
 */
#include "events/board_games/dice/EventDiceCaveRewardPopup.h"

#include "base/Strings.h"
#include "core/state/PlayerData.h"
#include "core/text/Utilities.h"
#include "events/board_games/dice/EventDice.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {

REGISTER_COMPONENT(EventDiceCaveRewardPopup);

void EventDiceCaveRewardPopup::OnCreate() {
    // The payout hangs on the hiding itself rather than on the OK button, so closing the popup any
    // other way that raises `onHide` pays as well.
    popupController->onHide.Connect(this, &EventDiceCaveRewardPopup::OnHide);
    btnOk->onClick.Connect(this, [this] { popupController->Hide(); });
    thumbView->onClick.Connect(this, [](const Ref<EventItemThumbView>& thumb) {
        if (EventDice::instance && thumb) EventDice::instance->OpenPreviewPopup(*thumb);
    });
}

void EventDiceCaveRewardPopup::Show(const Json& rewardData, Action callback) {
    // Replaces any action still stored; an empty one means that nothing follows the popup.
    onOkClickedEvent = std::move(callback);
    thumbView->node->SetActive(false);
    currencyRewardContainer->SetActive(false);
    amountOfTheReward = 0;
    if (rewardData.Has("item")) {
        ShowItem(rewardData["item"]);
    } else {
        ShowCurrency(rewardData);
    }
    popupController->Show();
}

void EventDiceCaveRewardPopup::ShowItem(const Json& item) {
    // This is the popup's own marker for `OnHide`; the item's real type, such as "clothes", goes
    // into the thumb data.
    typeOfTheReward = "item";
    thumbView->node->SetActive(true);
    EventItemThumbData data{.type = item.TryGetString("type"), .thumbUrl = item.TryGetString("thumb"), .rawData = item};
    data.id = item.TryGetInt("id");
    if (item.Has("color")) data.color = static_cast<uint8_t>(item.TryGetInt("color"));
    if (item.Has("fashion_points")) data.fashionPoints = item.TryGetString("fashion_points");
    thumbView->PopulateData(data);
    if (EventDice::instance) {
        const std::string& stage = EventDice::instance->currentStage;
        // The colour is passed on when there is one, because the id alone cannot tell two colours
        // of the same item apart.
        if (item.Has("color")) {
            EventDice::instance->ItemHasBeenWon(stage, item.TryGetString("id"), item.TryGetString("color"));
        } else {
            EventDice::instance->ItemHasBeenWon(stage, item.TryGetString("id"));
        }
    }
    // "30" fashion points give an amount of 30; a missing or unreadable value gives 0, and
    // `OnHide` then credits nothing.
    amountOfTheReward = ParseInt(data.fashionPoints).value_or(0);
}

void EventDiceCaveRewardPopup::ShowCurrency(const Json& reward) {
    // The type picks the icon here and the balance in `OnHide`. Any other type shows the amount
    // without an icon and credits no balance.
    typeOfTheReward = reward.TryGetString("type");
    currencyRewardContainer->SetActive(true);
    dollar->SetActive(typeOfTheReward == "dollars");
    emerald->SetActive(typeOfTheReward == "emeralds");
    amountOfTheReward = reward.TryGetInt("amount");
    currencyValue->SetText(Utilities::FormatNumbers(amountOfTheReward, true, false));
}

void EventDiceCaveRewardPopup::OnHide() {
    RewardAnimations& flights = *RewardAnimations::Instance;
    if (typeOfTheReward == "dollars") {
        // The balance is raised before the HUD is refreshed, so that the counter is filled from
        // the new total. The flags switch off the other counters; the branches below do the same
        // for theirs.
        PlayerData.dollars += amountOfTheReward;
        flights.IncreaseDollarsAnimation(dollar->WorldPosition(), amountOfTheReward, LerpType::Lerp);
        GUIManager::instance->PopulateHud({.updateDiamonds = false,
                                           .updateEmeralds = false,
                                           .updatePopularity = false,
                                           .updateEnergy = false,
                                           .updateExperience = false});
    } else if (typeOfTheReward == "emeralds") {
        PlayerData.emeralds += amountOfTheReward;
        flights.IncreaseEmeraldsAnimation(emerald->WorldPosition(), amountOfTheReward, LerpType::Lerp);
        GUIManager::instance->PopulateHud({.updateDollars = false,
                                           .updateDiamonds = false,
                                           .updatePopularity = false,
                                           .updateEnergy = false,
                                           .updateExperience = false});
    } else if (typeOfTheReward == "item" && amountOfTheReward > 0) {
        PlayerData.fashionPoints += amountOfTheReward;
        flights.IncreasePopularityAnimation(thumbView->node->WorldPosition(), amountOfTheReward, LerpType::Lerp);
        GUIManager::instance->PopulateHud({.updateDollars = false,
                                           .updateDiamonds = false,
                                           .updateEmeralds = false,
                                           .updateEnergy = false,
                                           .updateExperience = false});
    }
    // Cleared once paid, so that hiding again without a new `Show` credits nothing. It is done
    // before the action runs, since the action could show this popup again and would lose its new
    // values.
    typeOfTheReward.clear();
    amountOfTheReward = 0;
    // The stored action is emptied before it is called, so it runs once and may itself set another
    // through `Show`.
    if (Action action = std::exchange(onOkClickedEvent, {})) action();
}

} // namespace velmora
