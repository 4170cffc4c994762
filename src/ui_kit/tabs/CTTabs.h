#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"

namespace velmora {

/// A strip of tabs that learns its looks from its template, where the first tab is selected and the second is not.
class CTTabs : public Component {
public:
    void Toggle(Graphic* tab);

    PIECES(Graphic, tabs);
    Ref<Graphic> selectedTab;

private:
    struct Look {
        static Look Of(const Graphic& tab);

        SpritePtr sprite;
        Color color;
    };

    void OnCreate() override;
    void Dress(Graphic& tab, const Look& look) const;

    /// No tab looks selected until one is tapped.
    PROPERTY(bool, withoutDefaultState, false);
    PROPERTY(bool, dontChangeSprite, false);
    PROPERTY(bool, dontChangeColor, false);
    Look selectedLook;
    Look defaultLook;
};

} // namespace velmora
