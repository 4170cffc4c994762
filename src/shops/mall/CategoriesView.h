#pragma once

#include "avatar/browsing/CategoryList.h"

namespace velmora {

/// The categories of the present store on a `CategoryList`, with the empty ones in grey.
class CategoriesView : public Component {
public:
    void AddCategories(const std::vector<CategoryItemData>& categoriesItemData);

    // What the tutorial points at, which it finds at the head of the list.
    Ref<Node> rectTutorialWallpaperCategory;
    Ref<Node> rectTutorialFloorCategory;
    Ref<Node> rectTutorialChairsCategory;

    PIECE(CategoryList, categoryList);

private:
    Node* BringToFront(std::string_view categoryId) const;
};

} // namespace velmora
