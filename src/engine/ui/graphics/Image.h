#pragma once

#include "engine/ui/graphics/FillableGraphic.h"
#include "engine/ui/layout/LayoutSource.h"

namespace velmora {

enum class ImageFit {
    /// Over the whole rectangle; a sprite's border keeps its size.
    Stretch,
    /// Keeps its proportions: as large as fits, or as small as covers.
    Contain,
    Cover,
    /// Repeats at its native size.
    Tile,
};

/// Shows a sprite or a whole texture. Without one it draws nothing, but still catches taps.
/// Of a picture that the asset folder has at several densities, it draws the least that is fine enough for the
/// pixels that it covers, so that a zoomed or stretched one stays sharp and a small one takes little memory.
class Image : public FillableGraphic, public LayoutSource {
public:
    const SpritePtr& GetSprite() const { return sprite.Get(); }
    /// Whether its sprite has been asked for, as drawing does: until then it holds only the sprite's path.
    bool IsSpriteLoaded() const { return sprite.IsLoaded(); }
    void SetSprite(SpritePtr value);
    TexturePtr GetTexture() const { return GetSprite() ? GetSprite()->texture : nullptr; }
    void SetTexture(TexturePtr texture) { SetSprite(Sprite::Create(std::move(texture))); }

    ImageFit Fit() const { return fit; }
    void SetFit(ImageFit value) { Change(fit, value); }
    /// The part of the sprite that shows, from 0 to 1; beyond that it repeats.
    const Rect& UvRect() const { return uvRect; }
    void SetUvRect(const Rect& value) { Change(uvRect, value); }

    /// A glyph that points a way, as a back arrow or a chevron does, is drawn turned left to right while the
    /// language reads from the right. Pictures, logos and the icons of things never are.
    bool Directional() const { return directional; }
    void SetDirectional(bool value) { Change(directional, value); }
    /// Whether it is drawn turned now.
    bool IsTurned() const;

    /// In canvas units; zero without a picture.
    Vec2 NativeSize() const { return GetSprite() ? GetSprite()->Size() * uvRect.Size() : Vec2{}; }
    /// Gives the node that size. Stretched anchors collapse to their middle.
    void SetNativeSize();

    /// Lets taps through where the picture is all but transparent.
    void SetHitsByAlpha(bool value) { hitsByAlpha = value; }
    bool HitsByAlpha() const { return hitsByAlpha; }
    bool Hits(Vec2 localPoint) const override;
    /// How opaque its picture is at a point of the node, from 0 to 1, whatever its colour; 0 where it draws nothing.
    float OpacityAt(Vec2 localPoint) const;

    LayoutSize Measure(Axis axis) override;

private:
    /// Takes a rectangle of the node and the pixels of the texture that are stretched over it.
    using PatchVisitor = std::function<void(const Rect& rect, const Rect& source)>;

    void BuildMesh(Mesh& mesh) override;
    void OnDisable() override;
    void SuitScale(float pixelsPerUnit) override;
    /// The version of the sprite that is drawn.
    const SpritePtr& Drawn() const { return drawnFrom == GetSprite() && drawn ? drawn : GetSprite(); }
    /// Canvas units of its rectangle to a unit of the picture's native size.
    float Stretch() const;
    Rect FittedRect() const;
    void VisitPatches(const PatchVisitor& visit) const;
    void VisitSlices(const Rect& rect, const PatchVisitor& visit) const;
    void VisitRepeats(const Rect& rect, const Rect& uv, const PatchVisitor& visit) const;

    PROPERTY(LazySprite, sprite, {});
    PROPERTY(ImageFit, fit, ImageFit::Stretch);
    /// Where a picture that keeps its proportions sits in the rectangle, from 0 to 1.
    PROPERTY(Vec2, focus, {0.5f, 0.5f});
    PROPERTY(Rect, uvRect, {{0, 0}, {1, 1}});
    PROPERTY(bool, hitsByAlpha, false);
    PROPERTY(bool, directional, false);

    SpritePtr drawn;
    /// The sprite that `drawn` is a version of.
    SpritePtr drawnFrom;
};

} // namespace velmora
