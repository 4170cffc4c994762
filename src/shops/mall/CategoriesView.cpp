/*
 * Moves three categories to the head of the strip and keeps their nodes for the tutorial.
 */
#include "shops/mall/CategoriesView.h"

namespace velmora {

REGISTER_COMPONENT(CategoriesView);

void CategoriesView::LeadWithTutorialCategories() {
    // Each goes in front of the one before, so the strip begins 17, 9, 6.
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
