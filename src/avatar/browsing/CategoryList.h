#pragma once

#include <vector>

#include "ui_kit/pickers/CategoryItemView.h"

namespace velmora {

/// A button for each category: "Prefabs/Browsing/CategoryStrip" and "Prefabs/Browsing/CategoryGrid".
class CategoryList : public Component {
public:
    // Both take their icons for the character of `StaticData.storeType`.

    /// Categories whose ids are wear types. One that is unseen or has new items is marked, an empty one grey.
    void ShowClothes(const std::vector<CategoryItemData>& categories);
    /// The salon's, whose ids are appearance types.
    void ShowFeatures(const std::vector<CategoryItemData>& categories);

    /// Categories whose ids are furniture types.
    void ShowFurniture(const std::vector<CategoryItemData>& categories);

    /// Null where there is no such category.
    CategoryItemView* Find(std::string_view id) const;
    const std::vector<Ref<CategoryItemView>>& Views() const { return categoryViews; }

    Signal<Ref<CategoryItemView>> onClick;

private:
    void Show(const std::vector<CategoryItemData>& categories, const std::string& iconPrefix);
    void GreyOutEmpty() const;

    PIECE(Node, categoriesGrid);
    PIECE(CategoryItemView, categoryTemplate);
    std::vector<Ref<CategoryItemView>> categoryViews;
};

} // namespace velmora
