/*
 * Pairs map entries with cells by position, so entries beyond the last cell are not shown.
 */
#include "events/prize_games/fashion_machine/components/ComponentsType.h"

namespace velmora {

REGISTER_COMPONENT(ComponentsType);

void ComponentsType::SetComponentCells(const ComponentItemData& data, const AtlasLoader& atlas) {
    size_t cell = 0;
    for (const auto& [key, count] : data.totalComponentsData) {
        if (cell >= componentCell.size()) break;
        componentCell[cell++]->Bind(key, count, data.componentType, atlas);
    }
}

void ComponentsType::SetComponentCells(const ComponentItemData& data, const ComponentCounts& prices,
                                       const AtlasLoader& atlas) {
    size_t cell = 0;
    // The price's keys drive the loop, so a component she owns but the price doesn't name gets no
    // cell. A price of two keys in a row of five cells binds two and hides three.
    for (const auto& [key, required] : prices) {
        if (cell >= componentCell.size()) break;
        componentCell[cell++]->Bind(key, OwnedOf(data.totalComponentsData, key), required, data.componentType, atlas);
    }
    // The shop's row shows only the price's components.
    for (; cell < componentCell.size(); ++cell) componentCell[cell]->SetActive(false);
}

} // namespace velmora
