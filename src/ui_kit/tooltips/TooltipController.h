#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineGroup.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/tooltips/TooltipViewData.h"

namespace velmora {

class EventItemThumbView;

/// The shared tooltip, "Kit/Tooltips/Tooltip": a bubble that points at what the player tapped, until her next tap.
class TooltipController : public Component, public ClickHandler {
public:
    /// `Show(btnInfo->node, {.description = Translate("some_tag")})`.
    void Show(Ref<Node> target, const TooltipViewData& data);
    /// Refreshes what it says without placing it anew.
    void UpdateData(const TooltipViewData& data);
    void Hide();

    Signal<> onHide;
    PIECE(Label, txtDescription);
    /// The template's own, known once it has been shown.
    Insets defaultPadding;

private:
    void OnCreate() override;
    void OnPointerClick(const Pointer&) override { Hide(); }

    void SetView(const TooltipViewData& data);
    void SetTexts(const TooltipViewData& data);
    void SetPrice(const TooltipViewData& data);
    void SetFashionSeasonReward(const TooltipViewData& data);
    void SetBoosters(const TooltipViewData& data);

    Routine SetPosition(Ref<Node> target, TooltipViewData data);
    void FitScreenWidth(TooltipPlacement& placement);
    void SetArrow(Vec2 aim, const TooltipViewData& data);

    PIECE(Node, rectTooltip);
    PIECE(Column, vgTooltip);
    PIECE(LayoutElement, layoutElementTooltip);
    PIECE(BetweenAlpha, tweenAlphaTooltip);
    PIECE(Image, imgBackground);
    PIECE(Image, imgArrow);
    PIECE(Label, txtHeading);
    PIECE(Button, btnItemThumb);
    PIECE(EventItemThumbView, itemThumb);
    PIECE(Node, goPrice);
    PIECE(Image, imgPriceType);
    PIECE(Label, txtPriceAmount);
    PIECE(Row, goFashionSeasonsReward);
    PIECE(Image, imgFashionSeasonsRewardType);
    PIECE(Label, txtFashionSeasonsRewardType);
    PIECE(Label, txtFashionSeasonsRewardAmount);
    PIECE(Node, goBoosters);
    PIECE(Node, goLeftBooster);
    PIECE(Node, goRightBooster);
    PIECE(Image, imgLeftBoosterIcon);
    PIECE(Image, imgRightBoosterIcon);
    PIECE(Label, txtLeftBoosterBonus);
    PIECE(Label, txtRightBoosterBonus);
    PIECE(Node, goPopularityIcons);
    PIECE(Button, button);
    PIECE(Label, txtButton);

    PROPERTY(SpritePtr, defaultBackgroundSprite, {});
    PROPERTY(SpritePtr, defaultArrowSprite, {});
    PROPERTY(SpritePtr, pageantPassSprite, {});
    PROPERTY(int, regularWeight, 400);
    PROPERTY(int, mediumWeight, 700);
    PROPERTY(float, offsetFromScreenBorder, 15);
    PROPERTY(float, offsetFromScreenBorderAtFullWidth, 50);
    /// Narrowing stops here, so that words stay whole beside a target at the very edge.
    PROPERTY(float, narrowestWidth, 0);
    /// Keeps the arrow off the round corners.
    PROPERTY(float, arrowCornerDistance, 0);

    float defaultSpacing = 0;
    Action onThumbClick;
    Action onButtonClick;
    RoutineHandle placing;
};

} // namespace velmora
