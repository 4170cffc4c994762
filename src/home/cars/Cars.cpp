/*
 * Runs the garage: it asks for the active car, then for the list, and reveals the scene once the
 * selected car's picture has loaded. Later actions change the shared car records and then refresh
 * the list, the car view or the bonus panel. The active car is a separately parsed copy, matched
 * to the list by Id.
 */
#include "home/cars/Cars.h"

#include "avatar/companions/CarCellView.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(Cars);

void Cars::OnCreate() {
    carsScroller.Initiate<CarCellView>(carsList);
    carsScroller.onClick.Connect(this, &Cars::OnClickCarCell);
    carController->btnActivate->onClick.Connect(this, &Cars::ActivateCar);
    carController->btnRename->onClick.Connect(this, &Cars::TurnOnChangeName);
    carController->goColorButton->onClick.Connect(this, &Cars::OnClickChangeColorButton);
    changeNamePopup->onRename.Connect(this, &Cars::ChangeName);
    carChangeColorPopup->onRepainted.Connect(this, &Cars::OnCarChanged);
}

void Cars::OnStarted() {
    WebCom::instance->Request(this, "cars/get/active", {}, &Cars::OnActiveCarDone);
}

void Cars::OnActiveCarDone(const Json& answer) {
    // Any answer but an object leaves activeCar empty, and the list is requested all the same.
    if (answer.IsObject()) activeCar = Car::Parse(answer, true);
    // The list is requested only now, so that SetBonus can compare it with activeCar as soon as it
    // arrives.
    WebCom::instance->Request(this, "cars/get/list", {{"lady_id", PlayerData.lady_id}}, &Cars::OnCarsDone);
}

void Cars::OnCarsDone(const Json& answer) {
    carsScroller.Show(ParseCars(answer));
    const bool hasCars = !carsScroller.data.empty();
    goNoCars->SetActive(!hasCars);
    carsSettingsAlphaTransition->SetActive(hasCars);
    if (hasCars) {
        GetCurrentCarData(carsScroller.data.front());
        carsSettingsAlphaTransition->Replay();
    }
    // Runs for an empty list too, where it hides the bonus panel.
    SetBonus();
    StartRoutine(RevealWithPictures());
}

Routine Cars::RevealWithPictures() {
    // With no cars no picture was requested, so IsLoading is already false.
    co_await Until([this] { return !carController->IsLoading(); });
    GUIManager::instance->TransitionToThisScene();
}

void Cars::OnClickCarCell(const CarPtr& car) {
    if (!IsBusy() && car != selectedCar) GetCurrentCarData(car);
}

void Cars::GetCurrentCarData(const CarPtr& car) {
    selectedCar = car;
    for (const CarPtr& each : carsScroller.data) each->isSelected = each == car;
    carsScroller.scroller->RefreshActiveCellViews();
    carController->SetView(car);
}

void Cars::ActivateCar() {
    // One activation at a time: a second tap would ask the server again for a car that has just begun to cool down.
    if (isButtonClicked || !selectedCar) return;
    // The callback holds the car that was sent, so the cool-down starts on that one whatever
    // selectedCar is by then.
    const auto onAnswer = [this, car = selectedCar](const Json& answer) {
        if (!IsAccepted(answer)) return;
        activeCar = Car::Parse(answer["active_car"], true);
        // Has to come before SetBonus, which redraws the controller from the car's remaining
        // cool-down.
        car->StartCoolDown(car->coolDown);
        SetBonus();
    };
    WebCom::instance->Request(this, "cars/activate", {{"car_id", selectedCar->Id}}, onAnswer,
                              {.holding = isButtonClicked});
}

void Cars::SetBonus() {
    const auto isActive = [this](const CarPtr& car) { return car->Id == activeCar->Id; };
    // The lambda reads activeCar, so the test for an empty optional must stand first.
    const bool isBoosting = activeCar && std::ranges::any_of(carsScroller.data, isActive);
    goActiveBonus->SetActive(isBoosting);
    carController->hasActiveCar = isBoosting;
    carController->RefreshCooldownTimerView();
    if (!isBoosting) return;
    activeBonuses->Show(*activeCar);
    // At the end of the countdown activeCar is emptied and this method runs again, now leaving at
    // the early return above.
    timerActiveBonus->StartCountdown(activeCar->activeBonusTimeLeft, {this, &Cars::OnActiveBonusTimerFinish});
}

void Cars::OnActiveBonusTimerFinish() {
    activeCar.reset();
    SetBonus();
}

void Cars::TurnOnChangeName() {
    if (selectedCar) changeNamePopup->Show(selectedCar->Name);
}

void Cars::ChangeName(const std::string& name) {
    if (IsBusy() || !selectedCar || name == selectedCar->Id) return;
    WebCom::instance->Request(this, "cars/change/name", {{"car_id", selectedCar->Id}, {"name", name}},
                              [this, car = selectedCar](const Json& answer) { OnChangeNameDone(car, answer); },
                              {.holding = isButtonClicked});
}

void Cars::OnChangeNameDone(const CarPtr& car, const Json& answer) {
    if (!IsAccepted(answer)) {
        // Only a refusal has a message for her; any other answer leaves the popup as it is.
        if (IsRefusal(answer)) ShowMessage(answer);
        return;
    }
    // The name comes from the answer and not from the typed text, so the list shows what the
    // server returned.
    car->Name = PlayerText(answer["new_name"]);
    OnCarChanged(car);
    changeNamePopup->Hide();
    GUIManager::instance->ShowNotification(Translate("cars_changed_name_success"));
}

void Cars::OnClickChangeColorButton() {
    if (!IsBusy() && selectedCar) carChangeColorPopup->Show(selectedCar);
}

void Cars::OnCarChanged(const CarPtr& car) {
    carsScroller.ReloadData();
    // The list reloads for whichever car changed, but the large view only if it is showing that
    // car.
    if (car == selectedCar) carController->SetView(car);
}

} // namespace velmora
