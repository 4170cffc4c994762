#pragma once

#include "engine/ui/controls/Button.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// The sheet that slides up over the strip of the wardrobe, the mall and the salon, with all categories or all items:
/// "Prefabs/Browsing/DraggablePanel".
class DraggablePanel : public Component {
public:
    /// Slides open; when it is, it shows the container that the two flags choose.
    void SwitchPanel();
    /// Slides shut, if it is fully open.
    void OnClosePanel();
    /// Shows the chosen container anew, if it is fully open.
    void OpenItemsPanel();
    void ShowCategoriesContainer();
    void ShowItemsContainer();

    /// Offers its handle, once the player has been introduced to it.
    void ShowPanel();
    /// Takes the handle away, closing first.
    void HidePanel();

    /// The moments to fill the containers, and the end of the closing.
    Action OnOpenCategoriesContainer;
    Action OnOpenItemsContainer;
    Action OnClickClosePanel;
    /// Takes the place of `SwitchPanel` for a tap on the handle.
    Action OnHandleClick;

    bool isCategoryPanelOn = false;
    bool isItemsPanelOn = false;
    /// From the start of the opening to the end of the closing.
    bool isGridOpened = false;
    /// It hides when it has closed.
    bool isPanelHidden = false;

    PIECE(Node, goDraggablePanel);
    PIECE(Node, goCategories);
    PIECE(Node, goItems);
    PIECE(Button, btnHandle);

private:
    void OnCreate() override;

    bool IsFullyOpen() const { return isGridOpened && draggableBetweenTransform->Factor >= 1; }
    void OnSlideFinished();
    void CategoriesPanelOnEnd();
    void CategoriesPanelOnStart();
    void ShowContainer(Node& container, const Action& onOpen);

    PIECE(Node, goContainerDraggablePanel);
    PIECES(Button, btnClosePanel);
    PIECE(BetweenTransform, draggableBetweenTransform);
    PIECE(BetweenAlpha, betweenAlphaHeader);
    PIECE(BetweenAlpha, betweenAlphaContainerScroller);
};

} // namespace velmora
