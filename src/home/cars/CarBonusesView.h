#pragma once

#include "avatar/companions/Car.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// The one or two stats that a car raises: "Prefabs/Companions/CarBonuses".
class CarBonusesView : public Component {
public:
    void Show(const Car& car);

private:
    void ShowBonus(const CarBonus& bonus, Image& icon, Label& text) const;

    PIECE(Image, imgLeftBonus);
    PIECE(Label, txtLeftBonus);
    PIECE(Image, imgRightBonus);
    PIECE(Label, txtRightBonus);
    PROPERTY(bool, showsPlus, true);
};

} // namespace velmora
