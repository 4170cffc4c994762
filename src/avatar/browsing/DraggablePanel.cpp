#include "avatar/browsing/DraggablePanel.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/ports/TutorialPort.h"
#include "core/state/TutorialData.h"
#include "engine/scene/Scenes.h"

namespace velmora {

REGISTER_COMPONENT(DraggablePanel);

void DraggablePanel::OnCreate() {
    btnHandle->onClick.Connect(this, [this] { OnHandleClick ? OnHandleClick() : SwitchPanel(); });
    for (const Ref<Button>& button : btnClosePanel) button->onClick.Connect(this, &DraggablePanel::OnClosePanel);
    draggableBetweenTransform->OnFinish.Connect(this, &DraggablePanel::OnSlideFinished);
}

void DraggablePanel::SwitchPanel() {
    // A second tap while it opens would start the slide over from shut.
    if (isGridOpened) return;
    isGridOpened = true;
    goContainerDraggablePanel->SetActive(true);
    draggableBetweenTransform->Replay();
}

void DraggablePanel::OnClosePanel() {
    if (!IsFullyOpen()) return;
    betweenAlphaHeader->PlayReverse();
    draggableBetweenTransform->Replay(false);
}

void DraggablePanel::OnSlideFinished() {
    draggableBetweenTransform->Active ? CategoriesPanelOnEnd() : CategoriesPanelOnStart();
}

void DraggablePanel::OpenItemsPanel() {
    if (IsFullyOpen() && goDraggablePanel->IsActiveInTree()) CategoriesPanelOnEnd();
}

void DraggablePanel::CategoriesPanelOnEnd() {
    if (isCategoryPanelOn) return ShowCategoriesContainer();
    if (isItemsPanelOn) return ShowItemsContainer();
    // With neither container chosen it still needs its header, whose button closes it.
    betweenAlphaHeader->PlayForward();
}

void DraggablePanel::CategoriesPanelOnStart() {
    goCategories->SetActive(false);
    goItems->SetActive(false);
    // Shut, the sheet lies below the shelf, where it would only take taps.
    goContainerDraggablePanel->SetActive(false);
    betweenAlphaHeader->SnapTo(false);
    OnClickClosePanel();
    isGridOpened = false;
    if (std::exchange(isPanelHidden, false)) goDraggablePanel->SetActive(false);
}

void DraggablePanel::ShowCategoriesContainer() {
    ShowContainer(*goCategories, OnOpenCategoriesContainer);
}

void DraggablePanel::ShowItemsContainer() {
    ShowContainer(*goItems, OnOpenItemsContainer);
    if (!IsFullyOpen()) return;
    const std::string& scene = Scenes::Current().ActiveName();
    if (scene == "Wardrobe") AnalyticsManager::LogGenericEvent("Wardrobe_ExpandCategory");
    if (scene == "MallStore") AnalyticsManager::LogGenericEvent("Mall_ExpandCategory");
}

void DraggablePanel::ShowContainer(Node& container, const Action& onOpen) {
    for (Node* each : {goCategories.Get(), goItems.Get()}) each->SetActive(each == &container);
    onOpen();
    betweenAlphaContainerScroller->Replay();
    // The header comes with the open sheet, not with a closing one. A flag of the closing, cleared only here, would
    // keep the header away from every opening after the first close.
    if (IsFullyOpen()) betweenAlphaHeader->PlayForward();
}

void DraggablePanel::ShowPanel() {
    // Under a guide the sheet stays shut: opened, it would lie over the guide's opening, out of reach.
    if (Ports::tutorial->Exists()) return;
    if (TutorialData.IsUnlocked("ArchiveAndFavorites") && TutorialData.isWardrobeFavoritesArchiveIntroCompleted)
        goDraggablePanel->SetActive(true);
}

void DraggablePanel::HidePanel() {
    // Marked only when a closing will clear the mark: left over, it would hide the panel after a later close.
    isPanelHidden = isGridOpened;
    if (!isGridOpened) return goDraggablePanel->SetActive(false);

    // One that is still opening turns back, rather than freezing halfway.
    betweenAlphaHeader->PlayReverse();
    draggableBetweenTransform->Factor > 0 ? draggableBetweenTransform->PlayReverse() : CategoriesPanelOnStart();
}

} // namespace velmora
