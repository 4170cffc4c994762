#include "shops/salon/SalonShelf.h"

#include <algorithm>

#include "base/Log.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/text/Translation.h"
#include "shops/salon/rules/SalonRules.h"
#include "ui_kit/pickers/CategoryItemView.h"

namespace velmora {

namespace {

// An item among the last of a long list is brought into view by way of the last but one.
constexpr int ItemsScrollerBufferCount = 4;
constexpr int ItemsScrollerBufferIndex = 2;

} // namespace

REGISTER_COMPONENT(SalonShelf);

void SalonShelf::OnCreate() {
    using Cell = BeautySalonItemCellView;
    itemsScroller.Initiate<Cell>(itemsList, [this](Cell& cell, AppearancePtr& item) { FillCell(cell, item); });
    beautySalonGridScroller.Initiate<Cell>(gridList, [](Cell& cell, AppearancePtr& item) { cell.Bind(item); });
    for (auto* list : {&itemsScroller, &beautySalonGridScroller})
        list->onClick.Connect(this, [this](const AppearancePtr& item) { onItemClick(item); });

    for (CategoryList* list : {goCategoriesBottomPanel.Get(), categoriesPanel.Get()})
        list->onClick.Connect(this, [this](const auto& view) { onCategoryClick(TypeOfKey(view->id)); });
    for (const Ref<Button>& button : btnBack) button->onClick.Connect(this, [this] { onBackClick(); });

    draggablePanel->OnOpenItemsContainer = {this, &SalonShelf::OpenGridPanel};
    draggablePanel->OnClickClosePanel = {this, &SalonShelf::OnClosePanel};
}

// Categories

void SalonShelf::SetCategories(SalonCategories value, std::string route) {
    categories = std::move(value);
    itemsRoute = std::move(route);
    PopulateCategories();
}

void SalonShelf::PopulateCategories() {
    goCategoriesBottomPanel->ShowFeatures(categories.categoriesData);
    categoriesPanel->ShowFeatures(categories.categoriesData);
}

void SalonShelf::ShowCategories() {
    const AppearanceType left = std::exchange(selectedAppearanceType, AppearanceType::None);
    if (const auto seen = appearanceByCategory.find(left); seen != appearanceByCategory.end()) {
        for (const AppearancePtr& item : seen->second) item->isNew = false;
    }
    Translation::SetTextByTag(txtPanelTitle, "categories_panel_title");
    ToggleArticlePanels(true);
    SetHandleShown(true);
}

void SalonShelf::SetCategoryLoading(AppearanceType mainType, bool isLoading) {
    for (const CategoryList* list : {goCategoriesBottomPanel.Get(), categoriesPanel.Get()}) {
        CategoryItemView* view = list->Find(CategoryKey(mainType));
        if (view && (!isLoading || view->node->IsActiveInTree())) view->SetLoading(isLoading);
    }
}

void SalonShelf::ToggleArticlePanels(bool showCategories) {
    categoriesTweenPosition->Play(showCategories);
    articlesTweenPosition->Play(!showCategories);
    for (const Ref<Button>& button : btnBack) button->SetActive(!showCategories);

    draggablePanel->isCategoryPanelOn = showCategories;
    draggablePanel->isItemsPanelOn = !showCategories;
    draggablePanel->OpenItemsPanel();
}

// Items

void SalonShelf::CurrentItemsByCategoryRequest(AppearanceType mainType, bool refresh) {
    if (Ports::tutorial->IsScripted()) TutorialData.isBeautySalonCategorySelected = true;
    if (!refresh && appearanceByCategory.contains(mainType)) return UpdateAndShowScroller(mainType);

    SetCategoryLoading(mainType, true);
    WebCom::instance->Request(
        this, itemsRoute, {{"type", mainType}},
        [this, mainType](const Json& answer) { CurrentItemsByCategoryRequestDone(answer, mainType); },
        {.holding = isButtonClicked, .onEnd = {this, [this, mainType] { SetCategoryLoading(mainType, false); }}});
}

void SalonShelf::CurrentItemsByCategoryRequestDone(const Json& answer, AppearanceType mainType) {
    if (!answer.IsList()) return Log::Info("Don't have data.");

    std::vector<AppearancePtr> items;
    for (const Json& record : answer.Items()) items.push_back(std::make_shared<HumanAppearance>(record, true));
    appearanceByCategory[mainType] = std::move(items);
    UpdateAndShowScroller(mainType);
    onCategoryLoaded(mainType);
}

void SalonShelf::UpdateAndShowScroller(AppearanceType mainType) {
    selectedAppearanceType = mainType;
    for (CategoryItemData& category : categories.categoriesData) {
        if (category.id != CategoryKey(mainType)) continue;
        category.hasNewItems = false;
        Translation::SetText(txtPanelTitle, category.translatedName);
    }
    PopulateCategories();

    std::vector<AppearancePtr> items = InListOrder(appearanceByCategory.at(mainType), mainType);
    for (int index = 0; const AppearancePtr& item : items) item->dataIndex = index++;
    itemsScroller.Show(std::move(items));
    ToggleArticlePanels(false);
    // The hint goes for good once the player has scrolled.
    if (goItemsScrollNotificationArrow)
        goItemsScrollNotificationArrow->SetActive(itemsScroller.scroller->ScrollableSize().x > 0);
}

void SalonShelf::SetSelection(AppearancePtr item, bool isActive) {
    selectedItem = std::move(item);
    isSelectionActive = isActive;
    itemsScroller.ReloadData();
}

void SalonShelf::FillCell(BeautySalonItemCellView& cell, const AppearancePtr& item) const {
    cell.Bind(item);
    cell.node->name = std::to_string(item->dataIndex);
    cell.lockedItem->SetActive(NeedsUnlock(*item));
    if (IsSameItem(item, stage->Worn(item->appearanceType)))
        cell.SelectThumb(isSelectionActive && IsSameItem(item, selectedItem));
}

// The sliding panel

void SalonShelf::SetHandleShown(bool isShown) {
    if (!isShown) return draggablePanel->HidePanel();
    draggablePanel->isPanelHidden = false;
    draggablePanel->ShowPanel();
}

void SalonShelf::OpenGridPanel() {
    beautySalonGridScroller.Show(appearanceByCategory.at(selectedAppearanceType));
}

void SalonShelf::OnClosePanel() {
    // The grid may have taken thumbnails that the list was waiting for.
    itemsScroller.ReloadData();

    const std::vector<AppearancePtr>& items = itemsScroller.data;
    const auto found = std::ranges::find_if(items, [this](const auto& item) { return IsSameItem(item, selectedItem); });
    if (found == items.end()) return;

    const int count = static_cast<int>(items.size());
    const int index = (*found)->dataIndex;
    const bool isNearEnd = count > ItemsScrollerBufferCount && index > count - ItemsScrollerBufferCount;
    itemsScroller.JumpTo(
        isNearEnd ? count - ItemsScrollerBufferIndex : index,
        {.scrollerOffset = isNearEnd ? 0.6f : 0.5f, .cellOffset = 0.5f, .easing = Easing::Linear, .seconds = 0.6f});
}

} // namespace velmora
