/*
 * Switches the strip and the sliding panel together between categories and items. Both page
 * changes go through TurnTo, which sets the titles, back buttons, slides and the panel's flags in
 * one place. Taps on either category list or back button are passed on as signals for the screen
 * to act on.
 */
#include "avatar/browsing/BrowsingShelf.h"

#include "core/text/Translation.h"

namespace velmora {
namespace {

// An item among the last of a long list is brought into view by way of the last but one.
constexpr int ItemsScrollerBufferCount = 4;
constexpr int ItemsScrollerBufferIndex = 2;

} // namespace

REGISTER_COMPONENT(BrowsingShelf);

void BrowsingShelf::OnCreate() {
    for (CategoryList* list : CategoryLists())
        list->onClick.Connect(this, [this](const Ref<CategoryItemView>& view) { onCategoryClick(view); });
    for (Button* button : btnBack) button->onClick.Connect(this, [this] { onBackClick(); });
}

void BrowsingShelf::ShowCategories() {
    // ShowItems does not turn the arrow on again; that takes a call to
    // ShowItemsScrollNotificationArrow.
    goItemsScrollNotificationArrow->SetActive(false);
    TurnTo(false, Translate("categories_panel_title"), false);
}

void BrowsingShelf::ShowItems(const std::string& title, bool leadsBack) {
    TurnTo(true, title, leadsBack);
}

void BrowsingShelf::TurnTo(bool showItems, const std::string& title, bool leadsBack) {
    for (Label* label : {txtPageTitle.Get(), txtPanelTitle.Get()}) Translation::SetText(label, title);
    for (Button* button : btnBack) button->SetActive(leadsBack);

    categoriesTweenPosition->Play(!showItems);
    articlesTweenPosition->Play(showItems);
    // Items that are sliding away can no longer be picked.
    itemsList->node->Get<Group>()->SetCatchesTaps(showItems);

    draggablePanel->isCategoryPanelOn = !showItems;
    // Both flags are up to date before the panel is told, and it is told only when the kind of
    // page changes. Going from one list of items to another changes the title alone.
    if (std::exchange(draggablePanel->isItemsPanelOn, showItems) != showItems) draggablePanel->OpenItemsPanel();
}

void BrowsingShelf::SetCategoryLoading(std::string_view id) {
    for (CategoryList* list : CategoryLists()) list->SetLoading(id);
}

void BrowsingShelf::ShowItemsScrollNotificationArrow() {
    // Reads the scroller's present size, so the list must be filled first.
    goItemsScrollNotificationArrow->SetActive(itemsList->scroller->ScrollSize() > 0);
    goItemsScrollNotificationArrow->ResetArrow();
}

void BrowsingShelf::ScrollToItem(int index, int count) {
    // With 20 items, index 16 is jumped to directly, while 17 to 19 all jump to 18, placed
    // slightly further along the strip. Lists of four or fewer always use the index itself.
    const bool isNearEnd = count > ItemsScrollerBufferCount && index > count - ItemsScrollerBufferCount;
    itemsList->scroller->JumpToDataIndex(
        isNearEnd ? count - ItemsScrollerBufferIndex : index,
        {.scrollerOffset = isNearEnd ? 0.6f : 0.5f, .cellOffset = 0.5f, .easing = Easing::Linear, .seconds = 0.6f});
}

void BrowsingShelf::SetHandleShown(bool isShown) {
    if (!isShown) return draggablePanel->HidePanel();
    draggablePanel->isPanelHidden = false;
    draggablePanel->ShowPanel();
}

} // namespace velmora
