#pragma once

#include "avatar/browsing/CategoryList.h"

namespace velmora {

/// The mall's strip of categories, as the tutorial of the furniture store needs it.
class CategoriesView : public Component {
public:
    void LeadWithTutorialCategories();

    // What the tutorial points at, which it finds at the head of the list.
    Ref<Node> rectTutorialWallpaperCategory;
    Ref<Node> rectTutorialFloorCategory;
    Ref<Node> rectTutorialChairsCategory;

    PIECE(CategoryList, categoryList);

private:
    Node* BringToFront(std::string_view categoryId) const;
};

} // namespace velmora
