#pragma once

#include <functional>
#include <string>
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

    /// The same, a button at a time while `hasTime` says so, in a row that stays hidden until all are made; tells
    /// whether they are.
    bool ShowClothesInTime(const std::vector<CategoryItemData>& categories, const std::function<bool()>& hasTime);
    /// Its row is hidden while `ShowClothesInTime` makes buttons.
    bool IsMakingButtons() const { return !categoriesGrid->IsActive(); }

    /// Null where there is no such category.
    CategoryItemView* Find(std::string_view id) const;
    const std::vector<Ref<CategoryItemView>>& Views() const { return categoryViews; }
    /// Sweeps a ring about the icon of that category alone; none for an empty id. Showing categories ends it.
    void SetLoading(std::string_view id);
    const std::string& LoadingId() const { return loadingId; }
    /// Adds the glyphs of the categories' names, so that they can be made before the list shows them.
    void AddNameGlyphs(const std::vector<CategoryItemData>& categories, std::vector<GlyphOfFont>& glyphs) const;

    Signal<Ref<CategoryItemView>> onClick;
    /// It has come into sight.
    Signal<> onEnabled;

private:
    void OnEnable() override { onEnabled(); }
    void Show(const std::vector<CategoryItemData>& categories, const std::string& iconPrefix);
    void Fill(CategoryItemView& view, const CategoryItemData& category, const std::string& iconPrefix);
    void GreyOutEmpty() const;

    PIECE(Node, categoriesGrid);
    PIECE(CategoryItemView, categoryTemplate);
    std::vector<Ref<CategoryItemView>> categoryViews;
    std::string loadingId;
};

} // namespace velmora
