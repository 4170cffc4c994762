#include "avatar/browsing/CategoryList.h"

#include <algorithm>

#include "base/EnumNames.h"
#include "core/state/StaticData.h"
#include "core/views/ViewUtilities.h"
#include "engine/render/Sprites.h"

namespace velmora {
namespace {

std::string CharacterIcons(std::string_view kind) {
    return fmt::format("Icons/CategoryIcons/{}{}", EnumName(StaticData.storeType), kind);
}

} // namespace

REGISTER_COMPONENT(CategoryList);

void CategoryList::ShowClothes(const std::vector<CategoryItemData>& categories) {
    Show(categories, CharacterIcons("Cloth"));
    GreyOutEmpty();
}

void CategoryList::ShowFeatures(const std::vector<CategoryItemData>& categories) {
    Show(categories, CharacterIcons("App"));
}

void CategoryList::ShowFurniture(const std::vector<CategoryItemData>& categories) {
    Show(categories, "Icons/FurnitureCategories/");
    GreyOutEmpty();
}

void CategoryList::Show(const std::vector<CategoryItemData>& categories, const std::string& iconPrefix) {
    categoryViews = Utilities::CreateChildrenIn(categoriesGrid, static_cast<int>(categories.size()), categoryTemplate);
    for (size_t index = 0; const CategoryItemData& category : categories) {
        CategoryItemView& view = *categoryViews[index++];
        view.Populate(Sprites::Find(iconPrefix + category.id), category.id, category.isSeen && !category.hasNewItems);
        view.SetCategoryName(category.translatedName);
        view.clothesUniqueCount = category.itemCount;
        view.mainCategory = category.mainCategory;
        view.SetSelected(false);
        view.SetLoading(false);
        view.onClick.Disconnect(this);
        view.onClick.Connect(this, [this](const Ref<CategoryItemView>& tapped) { onClick(tapped); });
    }
}

void CategoryList::GreyOutEmpty() const {
    for (CategoryItemView* view : categoryViews) {
        const bool isEmpty = view->clothesUniqueCount < 1;
        if (isEmpty) view->SetNewLabel(false);
        Utilities::ChangeMaterialTo(view->node, isEmpty ? Utilities::GrayScaleMaterial() : nullptr);
    }
}

CategoryItemView* CategoryList::Find(std::string_view id) const {
    const auto found = std::ranges::find_if(categoryViews, [id](const auto& view) { return view && view->id == id; });
    return found == categoryViews.end() ? nullptr : found->Get();
}

} // namespace velmora
