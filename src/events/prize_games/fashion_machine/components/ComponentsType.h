#pragma once

#include "engine/ui/controls/Button.h"
#include "events/prize_games/fashion_machine/components/ComponentCell.h"
#include "events/prize_games/fashion_machine/components/ComponentItemData.h"

namespace velmora {

/// A row of one kind's components: in the popup a button to that kind's shop, in the shop the price at hand.
class ComponentsType : public Component {
public:
    /// What she owns of each component.
    void SetComponentCells(const ComponentItemData& data, const AtlasLoader& atlas);
    /// What she owns against what the price asks, for each key of the price.
    void SetComponentCells(const ComponentItemData& data, const ComponentCounts& prices, const AtlasLoader& atlas);

    MachineComponentType componentType = MachineComponentType::Lady;
    OPTIONAL_PIECE(Label, type);
    OPTIONAL_PIECE(Button, button);

private:
    PIECES(ComponentCell, componentCell);
};

} // namespace velmora
