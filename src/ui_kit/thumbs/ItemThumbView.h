#pragma once

#include <string>

#include "core/views/DownloadedImageHandler.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Box.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

enum class ThumbTypes { Item, Appearance, Consumable, Resource };

/// The picture of an item or a resource, with its badges and its selection border, as in "Kit/Pictures/ItemThumb".
class ItemThumbView : public Component {
public:
    /// Sets it up afresh and downloads its picture; the badges come after this. Safe in a reused cell.
    void Load(const std::string& thumbUrl, ThumbTypes type = ThumbTypes::Item, Action onShown = {});
    /// Shows a picture that is at hand, in place of the spinner.
    void ShowPicture(FrameList frames);
    void ShowPicture(SpritePtr sprite) { ShowPicture(FrameList{{std::move(sprite)}}); }
    /// At once, as when a cell is filled.
    void SetSelected(bool isSelected) { isSelected ? SetThumbSelectionVisible() : SetThumbSelectionInvisible(); }

    // Each of these hides the badges and the border and shows the spinner, and leaves the picture alone.
    void SetUpThumb(ThumbTypes currentThumbType);
    void SetUpItemThumb() { SetUpThumb(ThumbTypes::Item); }
    void SetUpAppearanceThumb() { SetUpThumb(ThumbTypes::Appearance); }
    void SetUpConsumableThumb() { SetUpThumb(ThumbTypes::Consumable); }
    void SetUpResourceThumb() { SetUpThumb(ThumbTypes::Resource); }
    void InitializeThumb();

    void ApplyRawImageTexture(FrameList thumbTextures) { imageHandler->PopulateSprites(std::move(thumbTextures)); }
    void ToggleRawImage(bool isActive) { imageHandler->SetActive(isActive); }
    void ToggleLoadingCircle(bool isActive) { goLoadingCircle->SetActive(isActive); }

    void ApplyItemColorCorner(Color currentColor);
    void ToggleColorCorner(bool isActive) { imgColorCorner->SetActive(isActive); }
    /// Zero, or an empty text, hides the badge.
    void UpdateFashionPoints(int fashionPointsAmount);
    void UpdateFashionPoints(const std::string& fashionPoints);
    void ToggleFashionPoints(bool isActive) { imgFashionPointsBackground->SetActive(isActive); }
    /// Shown from two on.
    void UpdateItemsCount(int itemsCount);
    void ToggleItemsCount(bool isActive);

    // The border and the fashion points' colour together. The pair is always (visible, invisible).
    void PlayThumbSelectionVisible(float toAlpha = 1, float fromAlpha = 0);
    void PlayThumbSelectionInvisible(float toAlpha = 1, float fromAlpha = 0);
    void SetThumbSelectionVisible(float alpha = 1);
    void SetThumbSelectionInvisible(float alpha = 0);

    // The border alone. A fade to the alpha that it already has does nothing.
    void PlayForwardBorderEffect(float toAlpha, float fromAlpha) { FadeBorder(true, toAlpha, fromAlpha); }
    void PlayReverseBorderEffect(float toAlpha, float fromAlpha) { FadeBorder(false, toAlpha, fromAlpha); }
    void PlayForwardDefaultBorderEffect();
    void PlayReverseDefaultBorderEffect();
    void SetBorderEffectVisibility(float alpha);

    // A hidden badge is left alone.
    void SetFashionPointsSelectedColor() { TintFashionPoints(ColorFashionPointsSelected); }
    void SetFashioPointsDeselectedColor() { TintFashionPoints(ColorFashionPoints); }

    PIECE(DownloadedImageHandler, imageHandler);
    PIECE(Box, imgBackground);
    PIECE(Graphic, imgBorderEffect);
    PIECE(Label, txtFashionPoints);

private:
    void FadeBorder(bool isForward, float toAlpha, float fromAlpha);
    void TintFashionPoints(Color color);

    PIECE(BetweenColor, betweenColorBorderEffect);
    PIECE(Node, goLoadingCircle);
    PIECE(Graphic, imgColorCorner);
    PIECE(Graphic, imgFashionPointsBackground);
    OPTIONAL_PIECE(Node, goItemsCount);
    OPTIONAL_PIECE(Label, txtItemsCount);
    PROPERTY(Color, ColorFashionPoints, Color::FromBytes(152, 79, 117));
    PROPERTY(Color, ColorFashionPointsSelected, Color::FromBytes(233, 71, 210));
    PROPERTY(Paint, itemBackground, {});
    PROPERTY(Paint, consumableBackground, {});
    PROPERTY(Paint, resourceBackground, {});
};

} // namespace velmora
