#pragma once

#include "avatar/items/ItemBase.h"

namespace velmora {

/// Which pieces of underwear a garment makes needless, as bits.
enum class CensorType { None, Up, Down, Full };

/// A garment of a lady or a boyfriend. It has two layers, the front one first, and one of them may be fake.
class WearBase : public ItemBase {
public:
    WearBase(const Json& itemData, bool loadThumbData);

    /// Adds the offset to an index, unless that would take the layer to the other side of the body.
    static int CalculateLayerIndex(int currentLayerIndex, int offset);

    ModelItemData& Front() const { return *modelItems.front(); }
    ModelItemData& Back() const { return *modelItems.back(); }
    bool HasFront() const { return !Front().isFakeIndex; }
    bool HasBack() const { return !Back().isFakeIndex; }

    CensorType censorType = CensorType::None;
    /// The `BodyPartsType` bits of what it hides.
    int removeBodyPartsFlag = 0;
    /// How far it has been moved among the other clothes.
    int layersOffset = 0;
    /// Its first index as the catalogue has it, before any offset.
    int initialFirstIndex = 0;
    /// Its place in the worn list.
    int modelOrderIndex = 0;

private:
    ItemPtr Copy() const override { return std::make_shared<WearBase>(*this); }
    void ParseConcreteColors(const Json& colorsData);
    void ParseClothesIndexes(const Json::List& indexesData);
};

using WearPtr = std::shared_ptr<WearBase>;

} // namespace velmora
