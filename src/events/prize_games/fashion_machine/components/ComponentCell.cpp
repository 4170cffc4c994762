/*
 * Fills a cell through two Bind overloads that share the icon step and differ in the text and its
 * colour.
 */
#include "events/prize_games/fashion_machine/components/ComponentCell.h"

namespace velmora {

REGISTER_COMPONENT(ComponentCell);

std::string ComponentCell::SpriteName(MachineComponentType type, const std::string& key) {
    return "type_" + std::to_string(static_cast<int>(type)) + "_" + key;
}

void ComponentCell::BindIcon(const std::string& key, MachineComponentType type, const AtlasLoader& atlas) {
    node->name = key;
    spriteIcon->Bind(SpriteName(type, key), &atlas);
    node->SetActive(true);
}

void ComponentCell::Bind(const std::string& key, int value, MachineComponentType type, const AtlasLoader& atlas) {
    BindIcon(key, type, atlas);
    valueBind->SetText(std::to_string(value));
    // Set on every bind, as a reused cell may still carry the highlight from the other overload.
    valueBind->SetColor(normalColor);
}

void ComponentCell::Bind(const std::string& key, int value, int required, MachineComponentType type,
                         const AtlasLoader& atlas) {
    BindIcon(key, type, atlas);
    valueBind->SetText(std::to_string(value) + "/" + std::to_string(required));
    // Exactly enough counts as enough: "3/3" keeps the normal colour, "2/3" is highlighted.
    valueBind->SetColor(value < required ? highlightColor : normalColor);
}

} // namespace velmora
