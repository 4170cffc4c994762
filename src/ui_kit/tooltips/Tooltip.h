#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LineGroup.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/tooltips/TooltipData.h"

namespace velmora {

class EventItemThumbView;

/// The simpler tooltip, "Kit/Tooltips/SimpleTooltip", which finds its own side of the target and closes after any tap.
class Tooltip : public Component, public ClickHandler {
public:
    using Side = std::optional<TooltipDirection>;

    void Show(const TooltipData& data);
    void Show(Node* transform, std::string heading, std::string description,
              ChildAlignment textAnchor = ChildAlignment::Left, Side direction = {});

    // These do nothing in a tooltip without a thumbnail. A view lends its picture, so nothing is downloaded.
    void Show(Node* transform, std::string heading, std::string description, const EventItemThumbData& thumbData,
              Action onThumbClickAction, ChildAlignment textAnchor = ChildAlignment::Left, Side direction = {});
    void Show(Node* transform, std::string heading, std::string description, const EventItemThumbView& thumbView,
              Action onThumbClickAction, ChildAlignment textAnchor = ChildAlignment::Left, Side direction = {});
    /// A thumbnail alone, from its record or its view.
    template <class Thumb>
    void Show(Node* transform, const Thumb& thumb, ChildAlignment textAnchor = ChildAlignment::Left,
              Side direction = {}) {
        Show(transform, "", "", thumb, {}, textAnchor, direction);
    }

    void OnClickSomewhereElse();

private:
    void OnCreate() override;
    void OnPointerClick(const Pointer&) override { OnClickSomewhereElse(); }

    void OnClickThumb();
    void OnClickButton();
    void ShowExtras(const TooltipData& data);
    Routine CalculateBackgroundPosition(Ref<Node> target, Side direction);
    void SetTooltipFixedPosition(const Rect& target, TooltipDirection side);

    PIECE(BetweenAlpha, betweenAlpha);
    /// Laid over the target; it carries the arrows.
    PIECE(Node, parentTransform);
    PIECE(Node, tooltipBackgroundTransform);
    PIECE(Label, txtHeading);
    PIECE(Label, txtDescription);
    PIECE(Node, objTopArrow);
    PIECE(Node, objBottomArrow);
    OPTIONAL_PIECE(Node, objRightArrow);
    OPTIONAL_PIECE(Column, verticalLayoutGroup);
    OPTIONAL_PIECE(EventItemThumbView, itemThumb);
    OPTIONAL_PIECE(Button, btnItemThumb);
    OPTIONAL_PIECE(Button, button);
    OPTIONAL_PIECE(Label, buttonText);
    OPTIONAL_PIECE(Node, objPrice);
    OPTIONAL_PIECE(Label, txtPrice);
    OPTIONAL_PIECE(Node, objDollars);
    OPTIONAL_PIECE(Node, objEmeralds);
    OPTIONAL_PIECE(Node, objDiamonds);

    /// What it keeps from the top of the screen, from its sides and from the target.
    PROPERTY(float, topPadding, 0);
    PROPERTY(float, sidePadding, 14);
    PROPERTY(float, gap, 14);

    Action onClickThumbEvent;
    Action onClickButtonEvent;
};

} // namespace velmora
