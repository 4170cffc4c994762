/*
 * Shows one car in one of three states: ready, ready but blocked by another car's boost, or
 * cooling down. The owner sets hasActiveCar and must then call RefreshCooldownTimerView for it to
 * take effect.
 */
#include "home/cars/CarController.h"

#include "core/text/GameColors.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(CarController);

void CarController::SetView(const CarPtr& shown) {
    car = shown;
    Translation::SetText(txtCarName, car->Name);
    bonuses->Show(*car);
    RefreshCooldownTimerView();

    goColorButton->SetActive(car->carAvailableColors.size() > 1);
    imgColorButton->SetColor(GameColors::GetAt(GameColors::Category::Clothes, car->ColorId()));

    // Set before Load, so that a callback run from within Load is not overwritten.
    isPictureLoading = true;
    imgCar->Load(car->GetFullUrl(), {this, [this] { isPictureLoading = false; }});
}

void CarController::RefreshCooldownTimerView() {
    if (!car) return;
    const int secondsLeft = car->CoolDownLeft();
    const bool isReady = secondsLeft == 0;
    txtBonusDurationTime->SetText(Utilities::GetFormattedRemainingTime(car->bonusDuration));
    goBonusDuration->SetActive(isReady);
    btnActivate->SetActive(isReady && !hasActiveCar);
    txtOnlyOneActiveBonus->SetActive(isReady && hasActiveCar);
    CoolDownTimerBackground->SetActive(!isReady);

    if (isReady) return txtCooldownTimer->StopCountdown();
    // When the countdown ends, this same method runs again and reads the time left afresh.
    txtCooldownTimer->StartCountdown(secondsLeft, {this, &CarController::RefreshCooldownTimerView});
}

} // namespace velmora
