#pragma once

#include "account/create_lady/AppearanceOffer.h"
#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

class BetweenPosition;
class BetweenScale;
class BetweenTransform;
class ColorCellView;
class ColorPickerController;
class CreateLadyCategoryButton;
class Group;
class ModelPartsController;

/// Leads from a category to an item to its colour, and puts each choice on the lady.
class FeaturePicker : public Component {
public:
    void SetOffer(const AppearanceOffer& offer);
    void ShowCategories();
    /// Back to the whole figure, with no category selected.
    void Close();
    void SetInteractable(bool isInteractable);

    Signal<> onCategoryClicked;

private:
    void OnCreate() override;
    void OnCategoryClicked(AppearanceType type);
    void SelectCategory(AppearanceType type);
    void AddWearItem(const AppearancePtr& item);
    void AddWearColor(Ref<ColorCellView> cell);
    void TweenZoomToHead(AppearanceType type);

    PIECE(ModelPartsController, modelPartsController);
    PIECE(BetweenTransform, ladyTweenTransform);
    PIECE(BetweenScale, backgroundTweenScale);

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
