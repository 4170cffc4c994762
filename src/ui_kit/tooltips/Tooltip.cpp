/*
 * Fills a bubble with text and optional extras, then places it beside a target. The longer
 * overloads of Show gather their arguments into one record for the first, which fills the pieces
 * at once but leaves placing to a routine at the end of the frame, when the target is measured and
 * the fade starts. A click on the thumbnail or the button runs the stored action and then closes
 * the tooltip.
 */
#include "ui_kit/tooltips/Tooltip.h"

#include "core/text/Translation.h"
#include "engine/scene/Screen.h"
#include "ui_kit/thumbs/EventItemThumbView.h"

namespace velmora {

REGISTER_COMPONENT(Tooltip);

void Tooltip::OnCreate() {
    if (btnItemThumb) btnItemThumb->onClick.Connect(this, &Tooltip::OnClickThumb);
    if (button) button->onClick.Connect(this, &Tooltip::OnClickButton);
}

void Tooltip::Show(const TooltipData& data) {
    SetActive(true);
    betweenAlpha->SnapTo(false);
    if (verticalLayoutGroup) verticalLayoutGroup->SetAlignment(data.textAnchor);
    txtHeading->SetActive(!data.heading.empty());
    Translation::SetText(txtHeading, data.heading);
    txtDescription->SetActive(!data.description.empty());
    Translation::SetText(txtDescription, data.description);
    ShowExtras(data);
    // A placement still waiting from an earlier Show would move the bubble to its old target, so
    // it is dropped.
    StopAllRoutines();
    StartRoutine(CalculateBackgroundPosition(data.transform, data.direction));
}

void Tooltip::Show(Node* transform, std::string heading, std::string description, ChildAlignment textAnchor,
                   Side direction) {
    Show({transform, std::move(heading), std::move(description), textAnchor, direction});
}

void Tooltip::Show(Node* transform, std::string heading, std::string description, const EventItemThumbData& thumbData,
                   Action onThumbClickAction, ChildAlignment textAnchor, Side direction) {
    if (!itemThumb) return;
    Show({transform,
          std::move(heading),
          std::move(description),
          textAnchor,
          direction,
          thumbData,
          {},
          std::move(onThumbClickAction)});
}

void Tooltip::Show(Node* transform, std::string heading, std::string description, const EventItemThumbView& thumbView,
                   Action onThumbClickAction, ChildAlignment textAnchor, Side direction) {
    if (!itemThumb) return;
    Show({transform, std::move(heading), std::move(description), textAnchor, direction, *thumbView.data,
          thumbView.RawImageTextures(), std::move(onThumbClickAction)});
}

void Tooltip::OnClickSomewhereElse() {
    onClickThumbEvent = {};
    betweenAlpha->SnapTo(false);
    SetActive(false);
}

void Tooltip::OnClickThumb() {
    // The field is emptied before the call, so an action that leads back here does not run twice.
    // Closing comes last, so the action cannot keep this tooltip open by showing it again.
    std::exchange(onClickThumbEvent, {})();
    OnClickSomewhereElse();
}

void Tooltip::OnClickButton() {
    std::exchange(onClickButtonEvent, {})();
    OnClickSomewhereElse();
}

// Only itemThumb, button and objPrice are checked, so a template with a thumbnail also needs
// btnItemThumb, and one with a price needs txtPrice and the three currency nodes.
void Tooltip::ShowExtras(const TooltipData& data) {
    onClickThumbEvent = data.onClickThumb;
    onClickButtonEvent = data.onClickButton;
    if (itemThumb) {
        btnItemThumb->SetActive(data.thumbData.has_value());
        if (data.thumbData) itemThumb->PopulateData(*data.thumbData, false, data.thumbTexture);
    }
    if (button) {
        button->SetActive(data.isButtonActive);
        Translation::SetText(buttonText, data.buttonText);
    }
    if (objPrice) {
        objPrice->SetActive(data.isPriceActive);
        txtPrice->SetText(data.price);
        objDollars->SetActive(data.isThereDollarsCurrency);
        objEmeralds->SetActive(data.isThereEmeraldsCurrency);
        objDiamonds->SetActive(data.isThereDiamondsCurrency);
    }
}

Routine Tooltip::CalculateBackgroundPosition(Ref<Node> target, Side direction) {
    co_await EndOfFrame();
    // The target may have gone during the wait; with nothing to point at, the tooltip closes.
    if (!target) co_return OnClickSomewhereElse();
    const Rect bounds = target->CanvasBounds();
    // Both are placed on the screen by their target, which is already where the reading direction puts it.
    parentTransform->placesItself = tooltipBackgroundTransform->placesItself = true;
    parentTransform->SetSize(bounds.Size());
    parentTransform->SetCanvasPosition(bounds.Center());

    // For a target whose top is at 300, a gap of 14 and a bubble 100 high, this comes to 414. If
    // the safe area ends at 400 the bubble goes below, unless a direction was given.
    const float top = bounds.max.y + gap + tooltipBackgroundTransform->Height();
    const bool fitsAbove = top <= Screen::CanvasSafeArea().max.y - topPadding;
    SetTooltipFixedPosition(bounds, direction.value_or(fitsAbove ? TooltipDirection::Top : TooltipDirection::Bottom));
    betweenAlpha->Replay();
}

void Tooltip::SetTooltipFixedPosition(const Rect& target, TooltipDirection side) {
    // The arrows are chosen before Left is turned into Top below; otherwise the top arrow would
    // show for Left.
    objTopArrow->SetActive(side == TooltipDirection::Top);
    objBottomArrow->SetActive(side == TooltipDirection::Bottom);
    if (objRightArrow) objRightArrow->SetActive(side == TooltipDirection::Right);

    // It has no place on the left: asked for that, it stands above, without an arrow.
    if (side == TooltipDirection::Left) side = TooltipDirection::Top;
    const Vec2 offset = side == TooltipDirection::Right ? Vec2{gap, 0} : Vec2{0, gap};
    auto placement = TooltipPlacement::Beside(target, side, TooltipHorizontalPivot::Center, offset);
    // Only the bubble shifts sideways; the arrows' parent stays on the target.
    placement.ShiftInside(tooltipBackgroundTransform->Width(), Screen::CanvasSize().x, sidePadding);
    tooltipBackgroundTransform->SetPivot(placement.pivot);
    tooltipBackgroundTransform->SetCanvasPosition(placement.position);
}

} // namespace velmora
