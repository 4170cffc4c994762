#include "avatar/browsing/CategoryList.h"

#include <algorithm>

#include "base/EnumNames.h"
#include "core/pictures/IconsManager.h"
#include "core/state/StaticData.h"
#include "core/views/ViewUtilities.h"

namespace velmora {

REGISTER_COMPONENT(CategoryList);

void CategoryList::ShowClothes(const std::vector<CategoryItemData>& categories) {
    Show(categories, "Cloth");
}

void CategoryList::ShowFeatures(const std::vector<CategoryItemData>& categories) {
    Show(categories, "App");
}

void CategoryList::Show(const std::vector<CategoryItemData>& categories, std::string_view iconKind) {
    categoryViews = Utilities::CreateChildrenIn(categoriesGrid, static_cast<int>(categories.size()), categoryTemplate);
    for (size_t index = 0; const CategoryItemData& category : categories) {
        CategoryItemView& view = *categoryViews[index++];
        const std::string icon = fmt::format("{}{}{}", EnumName(StaticData.storeType), iconKind, category.id);
        view.Populate(IconsManager::GetCategoryIcon(icon), category.id, category.isSeen && !category.hasNewItems);
        view.SetCategoryName(category.translatedName);
        view.clothesUniqueCount = category.itemCount;
        view.mainCategory = category.mainCategory;
        view.SetSelected(false);
        view.SetLoading(false);
        view.onClick.Disconnect(this);
        view.onClick.Connect(this, [this](const Ref<CategoryItemView>& tapped) { onClick(tapped); });
    }
}

CategoryItemView* CategoryList::Find(std::string_view id) const {
    const auto found = std::ranges::find_if(categoryViews, [id](const auto& view) { return view && view->id == id; });
    return found == categoryViews.end() ? nullptr : found->Get();
}

} // namespace velmora
