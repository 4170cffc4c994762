#pragma once

#include "avatar/companions/Car.h"
#include "engine/ui/scroll/CellView.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// A car in a list: "Prefabs/Browsing/CarCell".
class CarCellView : public CellView {
public:
    void Populate(const CarPtr& shown);
    /// Fades the border in or out, as the car's `isSelected` says.
    void SelectItem();
    void RefreshCellView() override { SelectItem(); }

    CarPtr car;
    PIECE(ItemThumbView, itemThumbView);
};

} // namespace velmora
