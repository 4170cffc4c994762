#include "avatar/wardrobe/shelf/WardrobeCategories.h"

#include <algorithm>

#include "avatar/wardrobe/WardrobeAnswers.h"
#include "core/views/ViewUtilities.h"

namespace velmora {

REGISTER_COMPONENT(WardrobeCategories);

void WardrobeCategories::OnCreate() {
    for (CategoryList* list : Lists())
        list->onClick.Connect(this, [this](const Ref<CategoryItemView>& view) { onClick(std::string(view->id)); });
}

void WardrobeCategories::Show(std::vector<CategoryItemData> categories) {
    defaultCategories = std::move(categories);
    Refresh();
}

void WardrobeCategories::UpdateCounts(const std::vector<CategoryItemData>& counted) {
    for (CategoryItemData& category : defaultCategories) {
        const auto found = std::ranges::find(counted, category.id, &CategoryItemData::id);
        if (found != counted.end()) category.itemCount = found->itemCount;
    }
    Refresh();
}

void WardrobeCategories::MarkSeen(const std::string& id) {
    for (CategoryItemData& category : defaultCategories) category.isSeen |= category.id == id;
    Refresh();
}

void WardrobeCategories::Refresh() {
    for (CategoryList* list : Lists()) {
        list->ShowClothes(defaultCategories);
        for (CategoryItemView* view : list->Views()) {
            const bool isEmpty = view->clothesUniqueCount < 1;
            if (isEmpty) view->SetNewLabel(false);
            Utilities::ChangeMaterialTo(view->node, isEmpty ? Utilities::GrayScaleMaterial() : nullptr);
        }
    }
}

void WardrobeCategories::SetLoading(const std::string& id) {
    for (CategoryList* list : Lists()) {
        for (CategoryItemView* view : list->Views()) view->SetLoading(view->id == id);
    }
}

const CategoryItemData* WardrobeCategories::Find(const std::string& id) const {
    const auto found = std::ranges::find(defaultCategories, id, &CategoryItemData::id);
    return found == defaultCategories.end() ? nullptr : &*found;
}

int WardrobeCategories::ItemCount() const {
    return CountItems(defaultCategories);
}

std::vector<Ref<Node>> WardrobeCategories::Icons() const {
    std::vector<Ref<Node>> icons;
    for (CategoryItemView* view : goCategoriesBottomPanel->Views()) icons.emplace_back(view->imgCategory->node);
    return icons;
}

} // namespace velmora
