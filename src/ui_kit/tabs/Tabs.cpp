/*
 * Keeps one child of its node marked as the selected tab and shows the page with the same index.
 * Taps and callers go through `SelectTabWithoutNotify`, which first matches the tab list to the
 * node's children; `SelectTab` adds the signals around it. `Mark` shows the state by the tab's
 * toggle, else by its sprite, else by its colour.
 */
#include "ui_kit/tabs/Tabs.h"

#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace velmora {

REGISTER_COMPONENT(Tabs);

void Tabs::OnCreate() {
    RebuildTabs();
    // Ends as soon as a tab is selected, so the first toggle that is on wins.
    for (int index = 0; index < std::ssize(tabs) && !selectedTab; ++index) {
        if (const auto* toggle = tabs[index]->Get<Toggle>(); toggle && toggle->IsOn()) SelectTabWithoutNotify(index);
    }
}

void Tabs::SelectTab(int index) {
    const Ref<Node> former = selectedTab;
    // Fires on each call, even for the tab already selected or an index out of range; `onChanged`
    // waits for a real change.
    onSelect();
    SelectTabWithoutNotify(index);
    if (selectedTab.Get() != former.Get()) onChanged(index);
}

void Tabs::SelectTabWithoutNotify(int index) {
    RebuildTabs();
    if (index < 0 || index >= std::ssize(tabs) || index == SelectedIndex()) return;
    // The former tab is restored first, because one saved sprite and one saved colour serve the
    // whole strip, and marking the new tab overwrites them.
    if (selectedTab) Mark(*selectedTab, false);
    selectedTab = tabs[index];
    Mark(*selectedTab, true);
    for (int page = 0; page < std::ssize(pages); ++page) pages[page]->SetActive(page == index);
}

int Tabs::SelectedIndex() const {
    const auto found = std::ranges::find(tabs, selectedTab.Get(), &Ref<Node>::Get);
    // Also -1 when the selected tab is no longer among the tabs.
    return selectedTab && found != tabs.end() ? static_cast<int>(found - tabs.begin()) : -1;
}

void Tabs::RebuildTabs() {
    std::vector<Node*> children = node->Children();
    // A marker that slides under the tabs is not one of them.
    std::erase_if(children, [](const Node* child) { return !LayoutGroup::TakesPart(*child); });
    // The same children in the same order need no new handlers, so most of the work is skipped.
    if (std::ranges::equal(tabs, children, {}, &Ref<Node>::Get)) return;
    tabs.assign(children.begin(), children.end());
    for (int index = 0; Node * tab : children) MakeTappable(*tab, index++);
}

void Tabs::MakeTappable(Node& tab, int index) {
    auto* button = tab.GetOrAdd<Button>();
    // Drops the handler of an earlier build, which holds the tab's former index and would
    // otherwise fire as well.
    button->onClick.Disconnect(this);
    button->onClick.Connect(this, [this, index] { SelectTab(index); });
    if (wantIndexedNames) tab.name = std::to_string(index);
}

void Tabs::Mark(Node& tab, bool isSelected) {
    auto* image = tab.Get<Image>();
    if (auto* toggle = tab.Get<Toggle>()) {
        toggle->SetIsOnWithoutNotify(isSelected);
    } else if (changeSprite && selectedSprite && image) {
        if (isSelected) spriteBeforeSelect = image->GetSprite();
        image->SetSprite(isSelected ? selectedSprite : spriteBeforeSelect);
    } else if (changeColor && tab.graphic) {
        if (isSelected) colorBeforeSelect = tab.graphic->GetColor();
        tab.graphic->SetColor(isSelected ? selectedColor : colorBeforeSelect);
    }
}

} // namespace velmora
