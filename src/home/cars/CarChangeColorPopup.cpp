/*
 * Offers a car's available colours, requests the chosen one, and updates the shared car record
 * before it announces the repaint.
 */
#include "home/cars/CarChangeColorPopup.h"

namespace velmora {

REGISTER_COMPONENT(CarChangeColorPopup);

void CarChangeColorPopup::Show(const CarPtr& carData) {
    selectedCarData = carData;
    Open(carData->Name, carData->ColorId());
    colorPicker->Show(carData->carAvailableColors, GameColors::Category::Clothes, carData->ColorId());
}

void CarChangeColorPopup::OnClickChangeToNewSkin(int color) {
    // The callback keeps its own pointer, so the answer changes the car it was asked for even if
    // Show has since selected another.
    const CarPtr car = selectedCarData;
    RequestColor("cars/change/color", {{"car_id", car->Id}, {"color", color}}, [this, car, color] {
        car->Color = std::to_string(color);
        // The thumbnail that the list named shows the old paint.
        car->thumbUrl = car->GetFullUrl();
        onRepainted(car);
    });
}

} // namespace velmora
