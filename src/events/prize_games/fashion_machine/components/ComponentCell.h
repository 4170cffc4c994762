#pragma once

#include <string>

#include "core/state/records/Places.h"
#include "engine/ui/Label.h"
#include "ui_kit/pictures/AtlasLoader.h"
#include "ui_kit/pictures/SpriteItemBind.h"

namespace velmora {

/// One component: its icon, and what she owns of it, or what she owns against what a price asks.
class ComponentCell : public Component {
public:
    void Bind(const std::string& key, int value, MachineComponentType type, const AtlasLoader& atlas);
    void Bind(const std::string& key, int value, int required, MachineComponentType type, const AtlasLoader& atlas);

    /// The icon of a component of a kind in the sheet: "type_4_component_2".
    static std::string SpriteName(MachineComponentType type, const std::string& key);

private:
    void BindIcon(const std::string& key, MachineComponentType type, const AtlasLoader& atlas);

    PIECE(SpriteItemBind, spriteIcon);
    PIECE(Label, valueBind);
    PROPERTY(Color, highlightColor, Color::FromBytes(253, 11, 136));
    PROPERTY(Color, normalColor, Color::FromBytes(114, 30, 122));
};

} // namespace velmora
