/*
 * Turns category records into a row of buttons, each made from one template, and passes their taps
 * on through `onClick`. Every way of showing ends in the same fill, with an icon prefix that
 * depends on the kind of category; clothes and furniture then get a second pass that greys the
 * empty ones. Clothes can also be built over several calls, with the views made so far as the only
 * record of progress.
 */
#include "avatar/browsing/CategoryList.h"

#include <algorithm>

#include "base/EnumNames.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/render/Sprites.h"

namespace velmora {
namespace {

std::string CharacterIcons(std::string_view kind) {
    // The category's id is appended directly: for the lady's clothes the prefix is
    // "Icons/CategoryIcons/LadyCloth".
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

bool CategoryList::ShowClothesInTime(const std::vector<CategoryItemData>& categories,
                                     const std::function<bool()>& hasTime) {
    categoriesGrid->SetActive(false);
    // The number of views is also the index of the next category, so a later call goes on where
    // this one stopped. With 3 of 8 made, it resumes at index 3.
    while (categoryViews.size() < categories.size() && hasTime()) {
        CategoryItemView* view = Utilities::AddChild(categoriesGrid.Get(), categoryTemplate);
        if (!view) break;
        Fill(*view, categories[categoryViews.size()], CharacterIcons("Cloth"));
        categoryViews.emplace_back(view);
    }
    // The row stays hidden here, which is how `IsMakingButtons` knows that work remains.
    if (categoryViews.size() < categories.size()) return false;
    // Those made first are filled again, in case the categories have changed since.
    ShowClothes(categories);
    categoriesGrid->SetActive(true);
    return true;
}

void CategoryList::Show(const std::vector<CategoryItemData>& categories, const std::string& iconPrefix) {
    // Cleared together with the ring of each button in `Fill`, so that the id and the rings agree.
    loadingId.clear();
    categoryViews = Utilities::CreateChildrenIn(categoriesGrid, static_cast<int>(categories.size()), categoryTemplate);
    for (size_t index = 0; const CategoryItemData& category : categories)
        Fill(*categoryViews[index++], category, iconPrefix);
    categoriesGrid->SetActive(true);
}

void CategoryList::Fill(CategoryItemView& view, const CategoryItemData& category, const std::string& iconPrefix) {
    // The last argument is true only for a category that was seen and has nothing new; seen but
    // with new items gives false.
    view.Populate(Sprites::Find(iconPrefix + category.id), category.id, category.isSeen && !category.hasNewItems);
    view.SetCategoryName(category.translatedName);
    // `GreyOutEmpty` reads this count, so it must run after the fill.
    view.clothesUniqueCount = category.itemCount;
    view.mainCategory = category.mainCategory;
    view.SetSelected(false);
    view.SetLoading(false);
    // A button can be filled more than once, as `ShowClothesInTime` does; without this, one tap
    // could be announced twice.
    view.onClick.Disconnect(this);
    view.onClick.Connect(this, [this](const Ref<CategoryItemView>& tapped) { onClick(tapped); });
}

void CategoryList::GreyOutEmpty() const {
    for (CategoryItemView* view : categoryViews) {
        const bool isEmpty = view->clothesUniqueCount < 1;
        // Overrides the mark that `Fill` has just set: an empty category shows none, even if
        // unseen.
        if (isEmpty) view->SetNewLabel(false);
        // Buttons with items are given null rather than skipped, so that grey from an earlier fill
        // does not stay.
        Utilities::ChangeMaterialTo(view->node, isEmpty ? Utilities::GrayScaleMaterial() : nullptr);
    }
}

void CategoryList::SetLoading(std::string_view id) {
    loadingId = id;
    for (CategoryItemView* view : categoryViews) view->SetLoading(view->id == id);
}

void CategoryList::AddNameGlyphs(const std::vector<CategoryItemData>& categories,
                                 std::vector<GlyphOfFont>& glyphs) const {
    // The pattern's label, which every button copies and names anew, shapes each name as a button would.
    Label* name = categoryTemplate->txtCategoryName;
    if (!name) return;
    for (const CategoryItemData& category : categories) {
        // This overwrites the template's own text, which does no harm because `Fill` names every
        // button.
        Translation::SetText(name, category.translatedName);
        Label::AddPlannedGlyphs(*name, glyphs);
    }
}

CategoryItemView* CategoryList::Find(std::string_view id) const {
    const auto found = std::ranges::find_if(categoryViews, [id](const auto& view) { return view && view->id == id; });
    return found == categoryViews.end() ? nullptr : found->Get();
}

} // namespace velmora
