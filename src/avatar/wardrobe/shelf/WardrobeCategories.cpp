#include "avatar/wardrobe/shelf/WardrobeCategories.h"

#include <algorithm>

#include "avatar/wardrobe/WardrobeAnswers.h"

namespace velmora {

REGISTER_COMPONENT(WardrobeCategories);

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
    for (CategoryList* list : browsingShelf->CategoryLists()) list->ShowClothes(defaultCategories);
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
    for (CategoryItemView* view : browsingShelf->goCategoriesBottomPanel->Views())
        icons.emplace_back(view->imgCategory->node);
    return icons;
}

} // namespace velmora
