/*
 * Shows an item's picture with its spinner, badges and selection border. Setting up a thumb clears
 * the badges and the border and turns the spinner on, so whatever belongs to the new item has to
 * be applied afterwards. The border is set at once by SetBorderEffectVisibility or faded by
 * FadeBorder, and the selection methods pair one of these with the tint of the fashion points'
 * badge.
 */
#include "ui_kit/thumbs/ItemThumbView.h"

#include "core/pictures/Decoding.h"
#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(ItemThumbView);

void ItemThumbView::Load(const std::string& thumbUrl, ThumbTypes type, Action onShown) {
    // The spinner is turned on before the load starts, so that the callback, however early it
    // comes, can turn it off.
    SetUpThumb(type);
    ToggleRawImage(true);
    imageHandler->Load(thumbUrl, {this, [this, onShown] {
                                      if (!IsBlank(imageHandler->Sprites())) ToggleLoadingCircle(false);
                                      // Runs for a blank picture too, so a caller must not take it
                                      // as a sign of success.
                                      onShown();
                                  }});
}

// The dots stay for a picture that failed, which is all that tells of it.
void ItemThumbView::ShowPicture(FrameList frames) {
    // Has to be read before frames is moved away in the next statement.
    const bool hasPicture = !IsBlank(frames);
    ApplyRawImageTexture(std::move(frames));
    ToggleRawImage(true);
    if (hasPicture) ToggleLoadingCircle(false);
}

void ItemThumbView::SetUpThumb(ThumbTypes currentThumbType) {
    switch (currentThumbType) {
        case ThumbTypes::Consumable: imgBackground->SetFill(consumableBackground); break;
        case ThumbTypes::Resource: imgBackground->SetFill(resourceBackground); break;
        // Appearance has no background of its own and shares the item's.
        default: imgBackground->SetFill(itemBackground);
    }
    InitializeThumb();
}

void ItemThumbView::InitializeThumb() {
    // The badge starts unselected too: a reused cell would otherwise show the next item's points in the colour of
    // the selection that it no longer has.
    imgFashionPointsBackground->SetColor(ColorFashionPoints);
    ToggleFashionPoints(false);
    ToggleColorCorner(false);
    ToggleItemsCount(false);
    ToggleLoadingCircle(true);
    SetBorderEffectVisibility(0);
}

void ItemThumbView::ApplyItemColorCorner(Color currentColor) {
    imgColorCorner->SetColor(currentColor);
    ToggleColorCorner(true);
}

void ItemThumbView::UpdateFashionPoints(int fashionPointsAmount) {
    UpdateFashionPoints(fashionPointsAmount == 0 ? "" : Utilities::FormatNumbers(fashionPointsAmount, true));
}

void ItemThumbView::UpdateFashionPoints(const std::string& fashionPoints) {
    if (!fashionPoints.empty()) txtFashionPoints->SetText(fashionPoints);
    ToggleFashionPoints(!fashionPoints.empty());
}

void ItemThumbView::UpdateItemsCount(int itemsCount) {
    // A template without the count's label keeps the badge hidden, rather than showing it without
    // a number.
    const bool isShown = itemsCount > 1 && txtItemsCount;
    if (isShown) txtItemsCount->SetText(fmt::format("x{}", itemsCount));
    ToggleItemsCount(isShown);
}

void ItemThumbView::ToggleItemsCount(bool isActive) {
    if (goItemsCount) goItemsCount->SetActive(isActive);
}

void ItemThumbView::PlayThumbSelectionVisible(float toAlpha, float fromAlpha) {
    PlayForwardBorderEffect(toAlpha, fromAlpha);
    SetFashionPointsSelectedColor();
}

void ItemThumbView::PlayThumbSelectionInvisible(float toAlpha, float fromAlpha) {
    PlayReverseBorderEffect(toAlpha, fromAlpha);
    SetFashioPointsDeselectedColor();
}

void ItemThumbView::SetThumbSelectionVisible(float alpha) {
    SetBorderEffectVisibility(alpha);
    SetFashionPointsSelectedColor();
}

void ItemThumbView::SetThumbSelectionInvisible(float alpha) {
    SetBorderEffectVisibility(alpha);
    SetFashioPointsDeselectedColor();
}

void ItemThumbView::PlayForwardDefaultBorderEffect() {
    // The alphas come from the tween's own ends, which FadeBorder overwrites: after a fade with
    // other alphas, the default fade uses those.
    FadeBorder(true, betweenColorBorderEffect->To.a, betweenColorBorderEffect->From.a);
}

void ItemThumbView::PlayReverseDefaultBorderEffect() {
    FadeBorder(false, betweenColorBorderEffect->To.a, betweenColorBorderEffect->From.a);
}

void ItemThumbView::SetBorderEffectVisibility(float alpha) {
    // The tween is disabled first, since one still running would write its own colour over this
    // alpha.
    betweenColorBorderEffect->SetEnabled(false);
    imgBorderEffect->SetColor(Color::White().WithAlpha(alpha));
}

void ItemThumbView::FadeBorder(bool isForward, float toAlpha, float fromAlpha) {
    // With the pair (1, 0), a forward fade aims at 1 and a reverse one at 0.
    const float target = isForward ? toAlpha : fromAlpha;
    // Also stops a fade the other way that has not moved yet, which would take the border away from what was asked.
    if (imgBorderEffect->Alpha() == target) return SetBorderEffectVisibility(target);
    // Both ends are white, so that the fade changes the alpha alone, in the same colour that
    // SetBorderEffectVisibility sets.
    betweenColorBorderEffect->From = Color::White().WithAlpha(fromAlpha);
    betweenColorBorderEffect->To = Color::White().WithAlpha(toAlpha);
    betweenColorBorderEffect->Replay(isForward);
}

void ItemThumbView::TintFashionPoints(Color color) {
    // Because a hidden badge is skipped, the points must be shown before the selection is set:
    // selecting first and showing them later leaves them in the deselected colour.
    if (imgFashionPointsBackground->IsActive()) imgFashionPointsBackground->SetColor(color);
}

} // namespace velmora
