#include "engine/ui/graphics/Image.h"

#include <algorithm>

#include "engine/render/Sprites.h"
#include "engine/ui/layout/Layout.h"

namespace velmora {
namespace {

constexpr float kLeastAlphaToHit = 0.1f;
constexpr int kMostRepeats = 128;
/// The quads' shader reads a picture 0.4 of a level finer than the graphics card would, at this many texels to a
/// pixel where it has them, so a version with fewer would look softer than the finest.
const float kTexelsPerPixel = std::exp2(0.4f);

/// The four edges of three slices.
std::array<float, 4> SliceEdges(float start, float end, float startBorder, float endBorder) {
    return {start, start + startBorder, end - endBorder, end};
}

} // namespace

REGISTER_COMPONENT(Image);

void Image::SetSprite(SpritePtr value) {
    if (GetSprite() == value) return;
    const Vec2 formerSize = NativeSize();
    sprite = std::move(value);
    drawn = drawnFrom = nullptr;
    SetMeshDirty();
    if (NativeSize() != formerSize) InvalidateLayout(*node);
}

LayoutSize Image::Measure(Axis axis) {
    if (!GetSprite()) return {};
    const float length = NativeSize()[Index(axis)];
    return {length, length, 0};
}

void Image::SetNativeSize() {
    if (!GetSprite()) return;
    const Vec2 anchor = Lerp(node->AnchorMin(), node->AnchorMax(), 0.5f);
    node->SetAnchors(anchor, anchor);
    node->SetSizeDelta(NativeSize());
}

bool Image::IsTurned() const {
    return directional && node && node->IsInMirroredTree();
}

bool Image::Hits(Vec2 localPoint) const {
    if (!Graphic::Hits(localPoint)) return false;
    return !hitsByAlpha || OpacityAt(localPoint) >= kLeastAlphaToHit;
}

float Image::OpacityAt(Vec2 localPoint) const {
    if (IsTurned()) localPoint.x = node->LocalRect().min.x + node->LocalRect().max.x - localPoint.x;
    float opacity = 0;
    VisitPatches([&](const Rect& rect, const Rect& source) {
        if (rect.IsEmpty() || !rect.Contains(localPoint)) return;
        const Vec2 pixel = MapRect({localPoint, localPoint}, rect, source).min;
        opacity = std::max(opacity, Drawn()->texture->PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).a);
    });
    return opacity;
}

void Image::BuildMesh(Mesh& mesh) {
    if (!(fillAmount > 0)) return;
    VisitPatches([&](const Rect& rect, const Rect& source) { mesh.AddPicture(*Drawn()->texture, rect, source); });
    if (IsTurned()) mesh.MirrorPictures();
    if (fillAmount < 1 || fit == ImageFit::Cover) {
        mesh.CropPictures(LinearPart(FittedRect().Intersection(node->LocalRect())));
    }
    CutToSector(mesh);
}

// A version that it chose goes with its last user. Held while hidden, as a page that its panel keeps for later, it
// would keep its room in an atlas, and with it the whole page; shown again, the image maps it anew.
void Image::OnDisable() {
    if (std::exchange(drawn, nullptr)) {
        drawnFrom = nullptr;
        DropMesh();
    }
    FillableGraphic::OnDisable();
}

void Image::SuitScale(float pixelsPerUnit) {
    const SpritePtr& sprite = GetSprite();
    if (!sprite || sprite->path.empty()) {
        drawn = drawnFrom = nullptr;
        return;
    }
    const float needed = pixelsPerUnit * Stretch() * kTexelsPerPixel;
    // A version that is fine enough stays until one of half its density would do, so that a zoom that goes to and
    // fro around one density does not load the other again and again.
    const float density = Drawn()->density;
    if (drawnFrom == sprite && density >= needed && density < 2 * needed) return;
    SpritePtr chosen = Sprites::AtDensity(sprite, needed);
    drawnFrom = sprite;
    if (chosen == drawn) return;
    drawn = std::move(chosen);
    // Also a list drawn before, which may hold the former version, is made anew.
    SetMeshDirty();
}

float Image::Stretch() const {
    const Vec2 native = NativeSize();
    const bool isSliced = fit == ImageFit::Stretch && uvRect == kUnitRect && GetSprite()->border != Insets{};
    if (fit == ImageFit::Tile || isSliced || !(native.x > 0 && native.y > 0)) return 1;
    const Rect fitted = FittedRect();
    return std::max(fitted.Width() / native.x, fitted.Height() / native.y);
}

Rect Image::FittedRect() const {
    const Rect rect = node->LocalRect();
    const Vec2 native = NativeSize();
    if ((fit != ImageFit::Contain && fit != ImageFit::Cover) || !(native.x > 0 && native.y > 0)) return rect;
    const auto [smaller, larger] = std::minmax({rect.Width() / native.x, rect.Height() / native.y});
    const Vec2 size = native * (fit == ImageFit::Contain ? smaller : larger);
    return Rect::FromSize(rect.min + (rect.Size() - size) * focus, size);
}

void Image::VisitPatches(const PatchVisitor& visit) const {
    if (!GetSprite() || !Drawn()->texture || Drawn()->rect.IsEmpty() || node->LocalRect().IsEmpty()) return;
    const Rect rect = FittedRect();
    if (fit == ImageFit::Tile) {
        const Vec2 tile = GetSprite()->Size();
        VisitRepeats(rect, Rect::FromSize(uvRect.min, {rect.Width() / tile.x, rect.Height() / tile.y}), visit);
    } else if (uvRect != kUnitRect) {
        VisitRepeats(rect, uvRect, visit);
    } else if (fit == ImageFit::Stretch && GetSprite()->border != Insets{}) {
        VisitSlices(rect, visit);
    } else {
        visit(rect, Drawn()->rect);
    }
}

void Image::VisitSlices(const Rect& rect, const PatchVisitor& visit) const {
    const Insets& border = GetSprite()->border;
    const Rect& source = Drawn()->rect;
    const float density = Drawn()->density;
    // Where there is no room for the corners they shrink, and keep their shape.
    const Vec2 needed = border.Total();
    const float shrink = 1 / std::max({1.0f, needed.x / rect.Width(), needed.y / rect.Height()});
    const auto x = SliceEdges(rect.min.x, rect.max.x, border.left * shrink, border.right * shrink);
    const auto y = SliceEdges(rect.min.y, rect.max.y, border.bottom * shrink, border.top * shrink);
    const auto u = SliceEdges(source.min.x, source.max.x, border.left * density, border.right * density);
    const auto v = SliceEdges(source.min.y, source.max.y, border.bottom * density, border.top * density);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            Rect slice{{u[column], v[row]}, {u[column + 1], v[row + 1]}};
            // Borders that meet leave no middle, so the line between them is stretched.
            if (column == 1 && slice.Width() <= 0) slice = slice.Inset({.right = -0.5f, .left = -0.5f});
            if (row == 1 && slice.Height() <= 0) slice = slice.Inset({.top = -0.5f, .bottom = -0.5f});
            visit({{x[column], y[row]}, {x[column + 1], y[row + 1]}}, slice);
        }
    }
}

void Image::VisitRepeats(const Rect& rect, const Rect& uv, const PatchVisitor& visit) const {
    const Rect range = Rect::FromSize(uv.min - Vec2{std::floor(uv.min.x), std::floor(uv.min.y)}, uv.Size());
    for (int row = 0; row < kMostRepeats && static_cast<float>(row) < range.max.y; ++row) {
        for (int column = 0; column < kMostRepeats && static_cast<float>(column) < range.max.x; ++column) {
            const Rect cell = Rect::FromSize({static_cast<float>(column), static_cast<float>(row)}, {1, 1});
            const Rect part = cell.Intersection(range);
            visit(MapRect(part, range, rect), MapRect(part, cell, Drawn()->rect));
        }
    }
}

} // namespace velmora
