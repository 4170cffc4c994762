#pragma once

#include "account/create_lady/AppearanceOffer.h"
#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

class BetweenPosition;
class ColorCellView;
class ColorPickerController;
class CreateLadyCategoryButton;
class Group;

/// Leads from a category to an item to its colour.
class FeaturePicker : public Component {
public:
    void SetOffer(const AppearanceOffer& offer);
    void ShowCategories();
    /// Leaves only the categories, with none selected.
    void Close();
    void SetInteractable(bool isInteractable);

    Signal<> onCategoryClicked;
    /// With the item, in its chosen colour.
    Signal<AppearancePtr> onChosen;

private:
    void OnCreate() override;
    void OnCategoryClicked(AppearanceType type);
    void SelectCategory(AppearanceType type);
    void AddWearItem(const AppearancePtr& item);
    void AddWearColor(Ref<ColorCellView> cell);

    PIECES(CreateLadyCategoryButton, category);
    PIECE(ListView, articlesList);
    PIECE(ColorPickerController, colorPicker);
    PIECE(BetweenPosition, categoriesTweenPosition);
    PIECE(BetweenPosition, articlesTweenPosition);
    PIECE(BetweenPosition, colorPickerTweenPosition);
    PIECE(Group, group);

    std::map<AppearanceType, std::vector<AppearancePtr>> appearanceRepo;
    RecycledListController<AppearancePtr> articlesScroller;
    AppearancePtr selectedItem;
};

} // namespace velmora
