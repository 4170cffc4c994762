/*
 * Fills a shared bubble, fits it to the width of the screen and aims its arrow at a target. Show
 * sets the look and the contents at once; SetPosition finishes at the end of the frame, when it
 * measures the target, narrows the bubble if needed, places it, sets the arrow and starts the
 * fade. UpdateData repeats only the contents and leaves fitting, position and arrow alone.
 */
#include "ui_kit/tooltips/TooltipController.h"

#include "core/pictures/IconsManager.h"
#include "core/text/Translation.h"
#include "engine/scene/Screen.h"
#include "engine/ui/layout/Layout.h"
#include "ui_kit/thumbs/EventItemThumbView.h"

namespace velmora {
namespace {

bool IsCentred(ChildAlignment alignment) {
    return alignment == ChildAlignment::Top || alignment == ChildAlignment::Center ||
           alignment == ChildAlignment::Bottom;
}

void ShowText(Label& label, const std::string& text, TextAlign align, bool fixesRtl) {
    label.SetActive(!text.empty());
    label.SetAlign(align);
    fixesRtl ? Translation::SetText(&label, text) : label.SetText(text);
}

void ShowBooster(Node& side, Image& icon, Label& bonus, const std::string& type, int amount) {
    side.SetActive(!type.empty());
    if (type.empty()) return;
    icon.SetSprite(IconsManager::GetIconPopularity(type));
    Translation::SetText(&bonus, Format("+{0}%", amount));
}

/// None for a kind that is told in words; empty for one whose icon is not among the shared ones.
std::optional<std::string_view> SeasonRewardIcon(ChestRewardType reward, std::string_view energyType) {
    using enum ChestRewardType;
    switch (reward) {
        case Emeralds: return "Emerald";
        case Dollars:
        case PageantDollarsReward: return "Dollars";
        case Diamonds: return "Diamonds";
        case FashionPoints: return "FashionPoints";
        case EnergyFill: return energyType == "1" ? "EnergyArena" : energyType == "2" ? "EnergyPageant" : "";
        case PageantPasses: return "";
        default: return {};
    }
}

} // namespace

REGISTER_COMPONENT(TooltipController);

void TooltipController::OnCreate() {
    // The template's values are read before SetView first overwrites them; read later, they could
    // be those of some earlier tooltip.
    defaultPadding = vgTooltip->Padding();
    defaultSpacing = vgTooltip->Spacing();
    // Connected once: the lambdas read the fields at the time of the click, so Show and UpdateData
    // need only replace the actions.
    btnItemThumb->onClick.Connect(this, [this] { onThumbClick(); });
    button->onClick.Connect(this, [this] { onButtonClick(); });
    tweenAlphaTooltip->SnapTo(false);
}

void TooltipController::Show(Ref<Node> target, const TooltipViewData& data) {
    SetActive(true);
    SetView(data);
    goPopularityIcons->SetActive(data.showPopularityIcons);
    btnItemThumb->SetActive(data.thumbData.has_value());
    if (data.thumbData) itemThumb->PopulateData(*data.thumbData, false, data.thumbTexture);
    onThumbClick = data.onThumbClick;
    UpdateData(data);
    placing.Stop();
    placing = StartRoutine(SetPosition(target, data));
}

// Every section here is rewritten from this one record, and one without data is hidden, so the
// caller passes the full contents and not just what changed.
void TooltipController::UpdateData(const TooltipViewData& data) {
    SetTexts(data);
    SetPrice(data);
    SetFashionSeasonReward(data);
    SetBoosters(data);
    button->SetActive(!data.buttonText.empty());
    Translation::SetText(txtButton, data.buttonText);
    onButtonClick = data.onButtonClick;
}

void TooltipController::Hide() {
    onHide();
    tweenAlphaTooltip->SnapTo(false);
    SetActive(false);
}

void TooltipController::SetView(const TooltipViewData& data) {
    // A custom look needs both sprites; with only one given, both defaults are used.
    const bool hasOwnLook = data.backgroundSprite && data.arrowSprite;
    imgBackground->SetSprite(hasOwnLook ? data.backgroundSprite : defaultBackgroundSprite);
    imgArrow->SetSprite(hasOwnLook ? data.arrowSprite : defaultArrowSprite);
    imgBackground->SetColor(data.tooltipColor);
    imgArrow->SetColor(data.tooltipColor);
    imgArrow->node->SetSize({data.arrowWidth, data.arrowHeight});

    vgTooltip->SetAlignment(data.childAlignment);
    Insets padding = data.padding.value_or(defaultPadding);
    // With defaults of 20 all round and a given padding of 5, this leaves 20 at the sides and 5
    // above and below.
    if (data.keepsSidePadding) {
        padding.left = defaultPadding.left;
        padding.right = defaultPadding.right;
    }
    vgTooltip->SetPadding(padding);
    vgTooltip->SetSpacing(data.spacing != 0 ? data.spacing : defaultSpacing);
}

void TooltipController::SetTexts(const TooltipViewData& data) {
    ShowText(*txtHeading, data.heading, IsCentred(data.childAlignment) ? TextAlign::Center : TextAlign::Left,
             data.fixRTLHeader);
    ShowText(*txtDescription, data.description, data.descriptionAlignment, data.fixRTLDescription);
}

void TooltipController::SetPrice(const TooltipViewData& data) {
    goPrice->SetActive(data.priceResource != Resource::None);
    if (data.priceResource == Resource::None) return;
    txtPriceAmount->SetText(data.priceAmount);
    txtPriceAmount->SetFontSize(data.priceFontSize);
    txtPriceAmount->SetWeight(data.changePriceFontToRegular ? regularWeight : mediumWeight);
    if (data.priceTextColor) txtPriceAmount->SetColor(*data.priceTextColor);
    if (data.priceResource <= Resource::Diamonds) imgPriceType->SetSprite(IconsManager::GetIcon(data.priceResource));
}

void TooltipController::SetFashionSeasonReward(const TooltipViewData& data) {
    const ChestRewardType reward = data.fashionSeasonRewardResource;
    goFashionSeasonsReward->SetActive(reward != ChestRewardType::None);
    if (reward == ChestRewardType::None) return;

    const auto icon = SeasonRewardIcon(reward, data.fashionSeasonEnergyRewardType);
    imgFashionSeasonsRewardType->SetActive(icon.has_value());
    // An empty name means a visible image with no shared icon; passes then take their own sprite
    // on the next line.
    if (icon && !icon->empty()) imgFashionSeasonsRewardType->SetSprite(IconsManager::GetIcon(*icon));
    if (reward == ChestRewardType::PageantPasses) imgFashionSeasonsRewardType->SetSprite(pageantPassSprite);
    txtFashionSeasonsRewardAmount->SetActive(icon.has_value());
    txtFashionSeasonsRewardAmount->SetText(data.fashionSeasonRewardAmount);

    // Without an icon the amount is joined to the words: "Boxes: " and "3" give "Boxes: 3". No
    // space is added, so the text must bring its own.
    const bool isAmountInText = !icon && reward != ChestRewardType::RandomCollectionItem;
    Translation::SetText(txtFashionSeasonsRewardType,
                         data.fashionSeasonRewardType + (isAmountInText ? data.fashionSeasonRewardAmount : ""));
}

void TooltipController::SetBoosters(const TooltipViewData& data) {
    goBoosters->SetActive(!data.leftBoosterType.empty() || !data.rightBoosterType.empty());
    ShowBooster(*goLeftBooster, *imgLeftBoosterIcon, *txtLeftBoosterBonus, data.leftBoosterType,
                data.leftBoosterAmount);
    ShowBooster(*goRightBooster, *imgRightBoosterIcon, *txtRightBoosterBonus, data.rightBoosterType,
                data.rightBoosterAmount);
}

// The data is taken by value because the routine outlives the call, whose argument may be a
// temporary.
Routine TooltipController::SetPosition(Ref<Node> target, TooltipViewData data) {
    co_await EndOfFrame();
    if (!target) co_return Hide();
    const Rect bounds = target->CanvasBounds();
    auto placement = TooltipPlacement::Beside(bounds, data.direction, data.horizontalPivot, data.offset);
    // Fitting may move the placement, so it comes before the position is set; the arrow comes
    // after, since it is computed from the bubble's final place and size.
    FitScreenWidth(placement);
    // It is placed on the screen by its target, which is already where the reading direction puts it.
    rectTooltip->placesItself = imgArrow->node->placesItself = true;
    rectTooltip->SetPivot(placement.pivot);
    rectTooltip->SetCanvasPosition(placement.position);
    SetArrow(bounds.Center(), data);
    tweenAlphaTooltip->PlayForward();
}

void TooltipController::FitScreenWidth(TooltipPlacement& placement) {
    // Clears the width left by the last fitting, so that the rebuild gives the natural width.
    layoutElementTooltip->SetPreferredWidth(-1);
    Layout::Rebuild(*rectTooltip);
    const float screenWidth = Screen::CanvasSize().x;
    float width = placement.VisibleWidth(rectTooltip->Width(), screenWidth);
    if (width >= rectTooltip->Width()) return;

    float margin = offsetFromScreenBorder;
    // On a screen 1000 wide with 960 visible, only 40 is left, less than the default 50: the width
    // becomes 860 and the margin 50. With 900 visible it stays 900 and the margin is 15.
    if (screenWidth - width < offsetFromScreenBorderAtFullWidth) {
        margin = offsetFromScreenBorderAtFullWidth;
        width -= 2 * margin;
    }
    // The floor is itself capped by the natural width: with a narrowestWidth of 200 and 120
    // visible, a bubble 300 wide becomes 200 and one 150 wide stays 150.
    layoutElementTooltip->SetPreferredWidth(std::max(width, std::min(narrowestWidth, rectTooltip->Width())));
    Layout::Rebuild(*rectTooltip);
    placement.ShiftInside(rectTooltip->Width(), screenWidth, margin);
}

void TooltipController::SetArrow(Vec2 aim, const TooltipViewData& data) {
    struct Edge {
        Vec2 anchor;
        Vec2 offset;
        float rotation;
        int along;
    };
    // The rows are picked by the numeric value of the direction, so they must follow the order of
    // TooltipDirection. The last field is the axis the arrow slides on, 0 for x and 1 for y.
    const std::array<Edge, 4> edgesByDirection{{
        {{0.5f, 0}, {0, data.arrowBottomBorderPosY}, 0, 0},
        {{0.5f, 1}, {0, data.arrowTopBorderPosY}, 180, 0},
        {{1, 0.5f}, {data.arrowRightBorderPosX, 0}, 90, 1},
        {{0, 0.5f}, {data.arrowLeftBorderPosX, 0}, -90, 1},
    }};
    auto [anchor, offset, rotation, along] = edgesByDirection.at(static_cast<size_t>(data.direction));
    // Held at zero or more, since std::clamp needs a lower bound that is not above the upper. A
    // bubble 300 wide with a corner distance of 20 gives 130, so a target 200 off centre puts the
    // arrow at 130.
    const float reach = std::max(0.0f, rectTooltip->Size()[along] / 2 - arrowCornerDistance);
    offset[along] =
        std::clamp((rectTooltip->CanvasToLocal(aim) - rectTooltip->LocalRect().Center())[along], -reach, reach);

    Node& rectArrow = *imgArrow->node;
    rectArrow.SetAnchors(anchor, anchor);
    rectArrow.SetAnchoredPosition(offset);
    rectArrow.SetRotation(rotation);
}

} // namespace velmora
