/*
 * Declares the garage scene and the state its steps share. The selected car is one of the list's
 * own records, while the boosting car is held as a separate copy.
 */
#pragma once

#include <optional>

#include "home/cars/CarChangeColorPopup.h"
#include "home/cars/CarController.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/dialogs/RenamePopupController.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

/// The scene "Cars": the lady's garage, where she activates, renames and repaints her cars.
class Cars : public Component {
private:
    void OnCreate() override;
    void OnStarted() override;

    void OnActiveCarDone(const Json& answer);
    void OnCarsDone(const Json& answer);
    Routine RevealWithPictures();

    // ActivateCar tests the guard alone, so a boost can be started while the picture is still
    // loading.
    bool IsBusy() const { return isButtonClicked || carController->IsLoading(); }
    void OnClickCarCell(const CarPtr& car);
    // Selects the car: marks it in the list, redraws the visible cells and hands it to the
    // controller.
    void GetCurrentCarData(const CarPtr& car);

    void ActivateCar();
    void SetBonus();
    void OnActiveBonusTimerFinish();

    void TurnOnChangeName();
    void ChangeName(const std::string& name);
    void OnChangeNameDone(const CarPtr& car, const Json& answer);
    void OnClickChangeColorButton();
    void OnCarChanged(const CarPtr& car);

    PIECE(CarController, carController);
    PIECE(BetweenAlpha, carsSettingsAlphaTransition);
    PIECE(ListView, carsList);
    PIECE(Node, goNoCars);
    PIECE(Node, goActiveBonus);
    PIECE(CarBonusesView, activeBonuses);
    PIECE(Timer, timerActiveBonus);
    PIECE(RenamePopupController, changeNamePopup);
    PIECE(CarChangeColorPopup, carChangeColorPopup);

    RecycledListController<CarPtr> carsScroller;
    CarPtr selectedCar;
    // Empty until the server names a boosting car, and emptied again when its countdown ends.
    std::optional<Car> activeCar;
    // Held by the activation and rename requests.
    TapGuard isButtonClicked;
};

} // namespace velmora
