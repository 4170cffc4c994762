#pragma once

#include "avatar/companions/Car.h"
#include "home/companions/ChangeColorPopup.h"

namespace velmora {

/// Repaints a car.
class CarChangeColorPopup : public ChangeColorPopup {
public:
    void Show(const CarPtr& carData);

    /// The car has its new colour.
    Signal<CarPtr> onRepainted;

private:
    std::string PictureIn(int color) const override { return selectedCarData->GetFullUrl(std::to_string(color)); }
    void OnClickChangeToNewSkin(int color) override;

    CarPtr selectedCarData;
};

} // namespace velmora
