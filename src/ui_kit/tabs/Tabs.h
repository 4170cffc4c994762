#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"

namespace velmora {

/// Makes its node's children tabs, of which one is selected. A toggle shows that by itself, as in "Kit/Tabs/Tabs";
/// any other tab is marked by a sprite or a colour.
class Tabs : public Component {
public:
    /// Does what a tap on that tab does. An index that has no tab is ignored.
    void SelectTab(int index);
    /// Only shows it, and its page, as selected.
    void SelectTabWithoutNotify(int index);
    /// -1 while none is.
    int SelectedIndex() const;

    /// Another tab has been selected.
    Signal<int> onChanged;
    /// Any tab was tapped, even the selected one.
    Signal<> onSelect;

private:
    void OnCreate() override;
    void OnChildrenChanged() override { RebuildTabs(); }

    void RebuildTabs();
    void MakeTappable(Node& tab, int index);
    void Mark(Node& tab, bool isSelected);

    /// One for each tab, of which the selected tab's is shown: `pages="goOffers goHistory"`.
    PIECES(Node, pages);
    PROPERTY(bool, changeSprite, false);
    PROPERTY(SpritePtr, selectedSprite, {});
    PROPERTY(bool, changeColor, true);
    PROPERTY(Color, selectedColor, Color::FromBytes(255, 255, 255, 200));
    PROPERTY(bool, wantIndexedNames, true);
    std::vector<Ref<Node>> tabs;
    Ref<Node> selectedTab;
    Color colorBeforeSelect;
    SpritePtr spriteBeforeSelect;
};

} // namespace velmora
