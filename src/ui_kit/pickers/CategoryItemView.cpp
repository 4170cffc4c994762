/*
 * Fills a category button and runs its loading ring. `SetLoading` starts the first sweep, and the
 * end of a sweep starts the next through `OnFinishRectAnimation`, so the ring goes on without a
 * timer.
 */
#include "ui_kit/pickers/CategoryItemView.h"

#include "base/EnumNames.h"
#include "core/pictures/IconsManager.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

REGISTER_COMPONENT(CategoryItemView);

void CategoryItemView::OnCreate() {
    if (auto* button = node->Get<Button>()) button->onClick.ConnectBuiltIn(this, [this] { onClick(this); });
    if (fillLoading) fillLoading->OnFinish.ConnectBuiltIn(this, &CategoryItemView::OnFinishRectAnimation);
}

// Leaves `categoryName` and `clothesUniqueCount` as they were; a caller that reuses the view sets
// them itself.
void CategoryItemView::Populate(SpritePtr icon, const std::string& categoryId, bool isSeen) {
    node->name = id = categoryId;
    imgCategory->SetSprite(std::move(icon));
    SetNewLabel(!isSeen);
}

void CategoryItemView::Populate(const std::string& categoryId, const CategoryItemData& data) {
    const std::string iconName = fmt::format("{}App{}", EnumName(StaticData.storeType), categoryId);
    // The flag is turned round twice: `hasNewItems` true gives `isSeen` false, which shows the
    // label.
    Populate(IconsManager::GetCategoryIcon(iconName), categoryId, !data.hasNewItems);
    SetCategoryName(data.translatedName);
    clothesUniqueCount = data.itemCount;
}

void CategoryItemView::SetCategoryName(const std::string& value) {
    categoryName = value;
    if (txtCategoryName) Translation::SetText(txtCategoryName, value);
}

void CategoryItemView::SetNewLabel(bool isNew) {
    if (newLabelObject) newLabelObject->SetActive(isNew);
}

void CategoryItemView::SetSelected(bool isSelected) {
    if (goSelected) goSelected->SetActive(isSelected);
}

void CategoryItemView::SetLoading(bool isLoading) {
    if (!fillLoading) return;
    fillLoading->SetActive(isLoading);
    if (isLoading) Sweep(true);
}

// Emptying counter-clockwise looks like the tail of the ring catching up with its head.
void CategoryItemView::Sweep(bool isFilling) {
    Ref(fillLoading->node->Get<FillableGraphic>())
        ->SetFillMethod(isFilling ? FillMethod::Clockwise : FillMethod::CounterClockwise);
    fillLoading->Replay(isFilling);
}

} // namespace velmora
