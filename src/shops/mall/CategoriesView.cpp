#include "shops/mall/CategoriesView.h"

#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "core/views/ViewUtilities.h"

namespace velmora {

REGISTER_COMPONENT(CategoriesView);

void CategoriesView::AddCategories(const std::vector<CategoryItemData>& categoriesItemData) {
    const bool isFurniture = StaticData.storeType == StoreType::Furniture;
    isFurniture ? categoryList->ShowFurniture(categoriesItemData) : categoryList->ShowClothes(categoriesItemData);
    for (const CategoryItemView* view : categoryList->Views()) {
        if (view->clothesUniqueCount < 1) Utilities::ToGrayscale(view->node);
    }

    if (!isFurniture || !TutorialData.isEnabled) return;
    rectTutorialChairsCategory = BringToFront("6");
    rectTutorialFloorCategory = BringToFront("9");
    rectTutorialWallpaperCategory = BringToFront("17");
}

Node* CategoriesView::BringToFront(std::string_view categoryId) const {
    const CategoryItemView* view = categoryList->Find(categoryId);
    if (!view) return nullptr;
    view->node->SetAsFirstSibling();
    return view->node;
}

} // namespace velmora
