#pragma once

#include <string>

#include "core/state/records/CategoryItemData.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// The button of one category of a shop, the wardrobe or the salon, as in "Kit/Pickers/CategoryItem".
class CategoryItemView : public Component {
public:
    /// Its node takes the id as its name. The "new" label shows unless `isSeen`.
    void Populate(SpritePtr icon, const std::string& categoryId, bool isSeen);
    /// A category of the salon, for the character of `StaticData.storeType`.
    void Populate(const std::string& categoryId, const CategoryItemData& data);
    void SetCategoryName(const std::string& value);
    void SetNewLabel(bool isNew);
    bool IsNewLabelActive() const { return newLabelObject && newLabelObject->IsActiveInTree(); }
    void SetSelected(bool isSelected);
    /// Sweeps a ring about the icon.
    void SetLoading(bool isLoading);

    Signal<Ref<CategoryItemView>> onClick;

    std::string id;
    std::string categoryName;
    std::string mainCategory;
    int clothesUniqueCount = 0;
    PIECE(Image, imgCategory);
    OPTIONAL_PIECE(Node, newLabelObject);
    OPTIONAL_PIECE(BetweenFillRect, fillLoading);
    OPTIONAL_PIECE(Label, txtCategoryName);

private:
    void OnCreate() override;
    void Sweep(bool isFilling);
    void OnFinishRectAnimation() { Sweep(!fillLoading->Active); }

    OPTIONAL_PIECE(Node, goSelected);
};

} // namespace velmora
