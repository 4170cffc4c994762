/*
 * Shows a car's thumbnail and keeps the car, so that later refreshes can replay its selection.
 */
#include "avatar/companions/CarCellView.h"

namespace velmora {

REGISTER_COMPONENT(CarCellView);

void CarCellView::Populate(const CarPtr& shown) {
    // A null car leaves the cell as it was.
    if (!shown) return;
    car = shown;
    itemThumbView->Load(car->thumbUrl);
    // Sets the state directly, where `SelectItem` plays a transition.
    itemThumbView->SetSelected(car->isSelected);
}

void CarCellView::SelectItem() {
    if (!car) return;
    car->isSelected ? itemThumbView->PlayThumbSelectionVisible() : itemThumbView->PlayThumbSelectionInvisible();
}

} // namespace velmora
