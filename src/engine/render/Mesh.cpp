/*
 * Collects the quads that draw one graphic. Reset gives the mesh its frame, the adders then append
 * through Add, which keeps a page beside each quad and widens the bounds, and the remaining calls
 * rewrite quads already in the list. Cropping and mirroring read a picture's size from `across.x`
 * and `up.y` alone, so they belong before a transform that turns it. Edits never remove a quad, so
 * indices taken while building stay good until the next Reset.
 */
#include "engine/render/Mesh.h"

#include "engine/render/textures/TexturePage.h"

namespace velmora {
namespace {

// The order is left, bottom, right, top; CropPictures unpacks it and MirrorPictures swaps the
// first and third.
std::array<float, 4> Flatten(const Rect& rect) {
    return {rect.min.x, rect.min.y, rect.max.x, rect.max.y};
}

Rect Grown(const Rect& rect, float by) {
    return rect.Inset({-by, -by, -by, -by});
}

/// Scaled so that the gradient starts in one corner and ends in the opposite one.
Vec2 GradientDirection(float degrees, Vec2 size) {
    // Multiplying by the size tilts the direction with the box's shape, and the division makes the
    // two parts add up to 1 in magnitude. At 45 degrees a box of 200 by 100 gets about (0.67,
    // 0.33). The size must not be zero, which AddBox sees to.
    const Vec2 direction = Vec2{std::sin(degrees * kRadiansPerDegree), std::cos(degrees * kRadiansPerDegree)} * size;
    return direction / (std::abs(direction.x) + std::abs(direction.y));
}

} // namespace

Rect MapRect(const Rect& part, const Rect& from, const Rect& to) {
    // A side of no length gets scale 0, so the result collapses onto `to.min` instead of dividing
    // by zero.
    const Vec2 scale{from.Width() == 0 ? 0 : to.Width() / from.Width(),
                     from.Height() == 0 ? 0 : to.Height() / from.Height()};
    return {to.min + (part.min - from.min) * scale, to.min + (part.max - from.min) * scale};
}

std::array<float, 4> CornerRadii::Within(Vec2 size) const {
    // Half the shorter side: in 200 by 40, a radius of 999 becomes 20. The floor of zero keeps the
    // clamp's limits in order for a negative size.
    const float most = std::max(std::min(size.x, size.y) / 2, 0.0f);
    const auto limited = [&](float radius) { return std::clamp(radius, 0.0f, most); };
    return {limited(topLeft), limited(topRight), limited(bottomRight), limited(bottomLeft)};
}

Paint::Paint(Color start, Color end) : start(start), end(end) {
    // Weighted by opacity, so that a fade to transparent does not pass through grey.
    const float opacity = start.a + end.a;
    // From opaque red to transparent, the weight is 0 / 1, so the middle is red at half opacity.
    // Two transparent ends take weight 0, which avoids 0 / 0.
    middle = Lerp(start, end, opacity > 0 ? end.a / opacity : 0).WithAlpha(opacity / 2);
}

void Mesh::Reset(const Rect& newFrame) {
    frame = newFrame;
    bounds = {};
    quads.clear();
    pages.clear();
    // Swapped rather than moved, so that a mesh built every frame, as a particle system's, keeps its lists' room.
    formerHolds.swap(holds);
    // Drops the holds of the mesh before last: one taken in the first build outlives the second
    // Reset and goes at the third.
    holds.clear();
}

void Mesh::Reserve(size_t quadCount) {
    quads.reserve(quadCount);
    pages.reserve(quadCount);
}

void Mesh::AddPicture(const Texture& texture, const Rect& rect, const Rect& source, Color color, bool tinted) {
    // An index, since adding can move the quads in memory and a tile outside `source` adds none.
    const size_t first = quads.size();
    if (texture.IsTiled()) {
        for (const Texture::Placement& tile : texture.Tiles()) AddTextured(QuadKind::Picture, tile, rect, source);
    } else {
        AddTextured(QuadKind::Picture, texture.Place(), rect, source);
        Hold(texture);
    }
    // The tiles of a picture meet edge to edge, where smoothing the edges of a turned one would leave seams.
    const bool isSmoothed = source == Rect{{}, texture.Size()} && !texture.IsTiled();
    for (size_t index = first; index < quads.size(); ++index) {
        Quad& quad = quads[index];
        quad.shape[3] = isSmoothed ? 1 : 0;
        quad.colors.fill(color);
        quad.isTinted = tinted;
    }
}

void Mesh::AddPicture(const Texture& texture, const Rect& rect, Color color, bool tinted) {
    AddPicture(texture, rect, {{}, texture.Size()}, color, tinted);
}

void Mesh::AddGlyph(const Texture& field, const Rect& rect, const GlyphStyle& style) {
    Quad* quad = AddTextured(QuadKind::DistanceField, field.Place(), rect, {{}, field.Size()});
    // Placed, it leaves its page only once a holder lets it go, even when it drew nothing here.
    Hold(field);
    if (!quad) return;
    // The field's full range spans twice the spread in texels, and one texture coordinate spans
    // the page's width. A page 1024 wide with a spread of 10 gives a slope of 51.2.
    quad->shape = {style.dilate, style.softness, static_cast<float>(field.Place().page->Width()) / (2 * style.spread)};
    quad->colors[0] = style.bottom;
    quad->colors[2] = style.top == style.bottom ? quad->colors[0] : style.top;
    quad->isTinted = style.tinted;
    if (style.slant == 0) return;
    // The slant pivots on the bottom of `rect`. A quad that starts above it, because its field was
    // cut, must first move right by its share.
    quad->origin.x += (quad->origin.y - rect.min.y) * style.slant;
    quad->up.x = quad->up.y * style.slant;
    // Grown on all sides by the farthest the top can move, which also covers a slant to the left.
    bounds = bounds.Union(Grown(rect, rect.Height() * std::abs(style.slant)));
}

void Mesh::AddBox(const Rect& rect, const BoxStyle& style) {
    if (rect.IsEmpty() || !style.paint.IsVisible()) return;
    Quad& quad = Add(QuadKind::Box, rect, nullptr);
    quad.source = {rect.Width() / 2, rect.Height() / 2, style.ring, 0};
    quad.shape = style.radii.Within(rect.Size());
    quad.direction = style.isRadial ? Vec2{} : GradientDirection(style.angle, rect.Size());
    quad.colors = {style.paint.start, style.paint.middle, style.paint.end};
    quad.isTinted = style.tinted;
}

void Mesh::AddShadow(const Rect& rect, const CornerRadii& radii, const ShadowStyle& style) {
    // With an offset of 4 and a spread of 2, a box from 0 to 100 casts from 2 to 106. A negative
    // spread can leave nothing, hence the second test for emptiness.
    const Rect cast = Grown({rect.min + style.offset, rect.max + style.offset}, style.spread);
    if (rect.IsEmpty() || cast.IsEmpty() || style.color.a <= 0) return;
    Quad& quad = Add(QuadKind::Shadow, cast, nullptr);
    quad.source = {cast.Width() / 2, cast.Height() / 2, style.spread, std::max(style.blur, 0.0f)};
    // Limited by the box's own size, not the cast one; the spread and offset are stored apart from
    // the radii.
    quad.shape = radii.Within(rect.Size());
    quad.direction = style.offset;
    quad.colors.fill(style.color);
    quad.isTinted = false;
    bounds = bounds.Union(Grown(cast, 1.5f * style.blur));
}

void Mesh::CropPictures(const Rect& rect) {
    for (Quad& quad : quads) {
        if (quad.kind != QuadKind::Picture) continue;
        const Rect whole = Rect::FromSize(quad.origin, {quad.across.x, quad.up.y});
        // A picture wholly outside shrinks to a point but stays in the list, so that `pages` still
        // matches `quads`.
        const Rect part = whole.Overlaps(rect) ? whole.Intersection(rect) : Rect{whole.min, whole.min};
        const auto [left, bottom, right, top] = quad.source;
        // Cutting a picture at 0 to 100 down to 50 to 100 turns texture coordinates 0.2 to 0.6
        // into 0.4 to 0.6. Mirrored coordinates, which run backwards, work as well.
        quad.source = Flatten(MapRect(part, whole, {{left, bottom}, {right, top}}));
        quad.area = MapRect(part, frame, kUnitRect);
        quad.origin = part.min;
        quad.across.x = part.Width();
        quad.up.y = part.Height();
    }
}

void Mesh::MirrorPictures() {
    const float axis = frame.min.x + frame.max.x;
    for (Quad& quad : quads) {
        if (quad.kind != QuadKind::Picture) continue;
        // The old right edge becomes the new left one: in a frame from 0 to 100, a picture from 10
        // to 40 lands on 60 to 90.
        quad.origin.x = axis - quad.origin.x - quad.across.x;
        std::swap(quad.source[0], quad.source[2]);
        quad.area = MapRect(Rect::FromSize(quad.origin, {quad.across.x, quad.up.y}), frame, kUnitRect);
    }
    // The union keeps the old bounds, since quads of other kinds have not moved.
    bounds = bounds.Union({{axis - bounds.max.x, bounds.min.y}, {axis - bounds.min.x, bounds.max.y}});
}

void Mesh::SetWedge(float start, float sweep) {
    for (Quad& quad : quads) {
        quad.wedgeStart = start;
        quad.wedgeSweep = sweep;
    }
}

void Mesh::TransformFrom(size_t first, const Transform& transform) {
    for (size_t i = first; i < quads.size(); ++i) {
        Quad& quad = quads[i];
        // The corner is a point and takes the translation; the sides are vectors and do not.
        // `area` keeps the place from before the move.
        quad.origin = transform.Apply(quad.origin);
        quad.across = transform.ApplyToVector(quad.across);
        quad.up = transform.ApplyToVector(quad.up);
        bounds = bounds.Union(Transform{quad.across, quad.up, quad.origin}.Bounds(kUnitRect));
    }
}

Quad& Mesh::Add(QuadKind kind, const Rect& rect, const TexturePage* page) {
    // The first quad replaces the empty bounds, as a union could draw in the origin. This must run
    // before the quad is appended. The reference returned lasts until the next quad is added.
    bounds = quads.empty() ? rect : bounds.Union(rect);
    pages.push_back(page);
    Quad& quad = quads.emplace_back();
    quad.kind = kind;
    quad.origin = rect.min;
    quad.across = {rect.Width(), 0};
    quad.up = {0, rect.Height()};
    quad.area = MapRect(rect, frame, kUnitRect);
    return quad;
}

void Mesh::Hold(const Texture& texture) {
    // A hold points at its texture, so a picture drawn in patches, or a letter twice in a row, is held once without
    // asking the texture again.
    if (!holds.empty() && holds.back().get() == &texture) return;
    if (std::shared_ptr<const void> held = texture.Hold()) holds.push_back(std::move(held));
}

Quad* Mesh::AddTextured(QuadKind kind, const Texture::Placement& place, const Rect& rect, const Rect& source) {
    const Rect shown = source.Intersection(place.stored);
    if (rect.IsEmpty() || shown.IsEmpty()) return nullptr;
    // Where the page stores part of the source, the target shrinks to match: for a source from 0
    // to 200 over 0 to 50, a tile storing 100 to 200 covers 25 to 50. Equal rectangles skip the
    // mapping and its rounding.
    Quad& quad = Add(kind, shown == source ? rect : MapRect(shown, source, rect), place.page);
    quad.source = Flatten(shown == place.stored ? place.texels : MapRect(shown, place.stored, place.texels));
    return &quad;
}

} // namespace velmora
