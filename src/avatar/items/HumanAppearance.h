#pragma once

#include "avatar/items/AppearanceType.h"
#include "avatar/items/ItemBase.h"

namespace velmora {

/// One feature of a person: her eyes, her hair, her skin tone, a tattoo.
class HumanAppearance : public ItemBase {
public:
    HumanAppearance() = default;
    HumanAppearance(const Json& itemData, bool loadThumbData);

    /// A skin tone with a layer for each part of the body, so that clothes can hide some of them.
    bool IsDrawnAsBodyParts() const;
    /// Gives the person the values that this feature decides: a skin tone her `bodyColor`, and so on.
    void Shape(PersonValues& person) const;

    AppearanceType appearanceType = AppearanceType::None;

private:
    ItemPtr Copy() const override { return std::make_shared<HumanAppearance>(*this); }
    void ParseIndexes(const Json& indexesData);
    void ParsePersonValues(const Json& record);
};

using AppearancePtr = std::shared_ptr<HumanAppearance>;

} // namespace velmora
