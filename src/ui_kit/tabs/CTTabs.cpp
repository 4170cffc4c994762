/*
 * Switches a strip of tabs between two looks, each a sprite and a colour; `Toggle` dresses the
 * former tab in one and the tapped tab in the other.
 */
#include "ui_kit/tabs/CTTabs.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

REGISTER_COMPONENT(CTTabs);

CTTabs::Look CTTabs::Look::Of(const Graphic& tab) {
    const auto* image = tab.node->Get<Image>();
    return {image ? image->GetSprite() : nullptr, tab.GetColor()};
}

void CTTabs::OnCreate() {
    for (const Ref<Graphic>& tab : tabs) {
        tab->node->GetOrAdd<Button>()->onClick.ConnectBuiltIn(this, [this, tab] { Toggle(tab); });
    }
    selectedTab = tabs.at(0);
    // Both looks are read before `Dress` changes a tab, or they could come out the same. The strip
    // needs at least two tabs for this.
    selectedLook = Look::Of(*selectedTab);
    defaultLook = Look::Of(*tabs.at(1));
    if (withoutDefaultState) Dress(*selectedTab, defaultLook);
}

void CTTabs::Toggle(Graphic* tab) {
    if (selectedTab) Dress(*selectedTab, defaultLook);
    selectedTab = tab;
    Dress(*selectedTab, selectedLook);
}

void CTTabs::Dress(Graphic& tab, const Look& look) const {
    if (auto* image = tab.node->Get<Image>(); image && !dontChangeSprite) image->SetSprite(look.sprite);
    if (!dontChangeColor) tab.SetColor(look.color);
}

} // namespace velmora
