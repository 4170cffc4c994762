/*
 * Keeps the chosen number of diamonds in the input's text and nowhere else. Typing, single taps
 * and holds on + or - all go through DiamondsChanged, which corrects the text and redraws the
 * amount gained at the current rate.
 */
#include "store/currencies/ExchangeView.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/text/Utilities.h"
#include "ui_kit/gestures/HoldButton.h"

namespace velmora {

REGISTER_COMPONENT(ExchangeView);

void ExchangeView::OnCreate() {
    inputDiamondAmount->onValueChanged.Connect(this, [this] { DiamondsChanged(Diamonds()); });
    WireSignButton(*btnPlus, ExchangeHold::Direction::Increase);
    WireSignButton(*btnMinus, ExchangeHold::Direction::Decrease);
    btnPlus->onClick.Connect(this, [this] {
        if (Diamonds() < PlayerData.diamonds) DiamondsChanged(Diamonds() + 1);
    });
    btnMinus->onClick.Connect(this, [this] { DiamondsChanged(Diamonds() - 1); });
}

void ExchangeView::WireSignButton(Button& button, ExchangeHold::Direction direction) {
    HoldButton& hold = *button.node->GetOrAdd<HoldButton>();
    hold.onHold.Connect(this, [this, direction] { StartRoutine(InputSignButtonHold(direction)); });
    // The routine of a hold loops without an end of its own, so the release has to stop it.
    hold.onRelease.Connect(this, [this] { StopAllRoutines(); });
}

int ExchangeView::Diamonds() const {
    return ParseInt(inputDiamondAmount->Text()).value_or(1);
}

void ExchangeView::SetExchangeRate(int value) {
    exchangeRate = value;
    loadingExchangeRate->SetActive(false);
    ShowAmount();
}

void ExchangeView::SetExchangeButtonState(bool isInteractable) {
    btnExchange->SetInteractable(isInteractable);
    txtExchange->SetActive(isInteractable);
    loadingExchangeRequest->SetActive(!isInteractable);
}

void ExchangeView::DiamondsChanged(int value) {
    // The inner max keeps the upper bound at 1 or more, since std::clamp needs bounds in order.
    // With 120 diamonds, 500 becomes 120 and 0 becomes 1; with no diamonds the field still shows
    // 1.
    const std::string allowed = std::to_string(std::clamp(value, 1, std::max(PlayerData.diamonds, 1)));
    if (inputDiamondAmount->Text() != allowed) inputDiamondAmount->SetText(allowed);
    ShowAmount();
}

void ExchangeView::ShowAmount() {
    // Widened before multiplying: 50000 diamonds at a rate of 50000 give 2500000000, too much for
    // an int.
    exchangeAmount->SetText(Utilities::FormatNumbers(int64_t{Diamonds()} * exchangeRate));
}

Routine ExchangeView::InputSignButtonHold(ExchangeHold::Direction direction) {
    // The field is read once, and the count then runs inside hold. From 50, with diamonds enough,
    // + gives 60 after the first 0.1 seconds; - gives 45 and then 41, as a step down takes at most
    // a tenth.
    ExchangeHold hold(direction, Diamonds());
    const double start = SecondsSinceStart();
    while (true) {
        co_await Seconds(hold.Delay());
        DiamondsChanged(hold.Step(SecondsSinceStart() - start, PlayerData.diamonds));
    }
}

} // namespace velmora
