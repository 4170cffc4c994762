#pragma once

#include <vector>

#include "engine/render/Quad.h"
#include "engine/render/Texture.h"

namespace velmora {

inline constexpr Rect kUnitRect{{0, 0}, {1, 1}};

/// The rounding of a rectangle's corners. Too large a radius gives a pill or a circle.
struct CornerRadii {
    float topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;

    static CornerRadii All(float radius) { return {radius, radius, radius, radius}; }
    /// Each limited to what a rectangle of that size has room for.
    std::array<float, 4> Within(Vec2 size) const;
    /// As seen in a mirror: the left corners' become the right ones'.
    CornerRadii Mirrored() const { return {topRight, topLeft, bottomLeft, bottomRight}; }
    bool operator==(const CornerRadii&) const = default;
};

/// A flat colour, or a gradient through three evenly spaced ones.
struct Paint {
    Color start{}, middle{}, end{};

    Paint() = default;
    Paint(Color flat) : start(flat), middle(flat), end(flat) {}
    Paint(Color start, Color end);
    Paint(Color start, Color middle, Color end) : start(start), middle(middle), end(end) {}

    bool IsVisible() const { return start.a > 0 || middle.a > 0 || end.a > 0; }
    bool IsOpaque() const { return start.a >= 1 && middle.a >= 1 && end.a >= 1; }
    bool operator==(const Paint&) const = default;
};

struct BoxStyle {
    Paint paint{};
    CornerRadii radii{};
    /// Where the gradient runs to, in degrees clockwise from up.
    float angle = 180;
    bool isRadial = false;
    /// Above zero, only an inner border of this width is drawn.
    float ring = 0;
    bool tinted = true;
};

struct ShadowStyle {
    Color color{};
    Vec2 offset{};
    float blur = 0;
    float spread = 0;
};

struct GlyphStyle {
    Color top{};
    Color bottom{};
    /// How far the edge moves outward, and how wide it fades, in units of the field (0.5 is its whole reach).
    float dilate = 0;
    float softness = 0;
    /// How far the top moves right, for each unit of height.
    float slant = 0;
    bool tinted = true;
    /// The texels from the glyph's edge to where its field ends.
    float spread = 10;
};

/// The quads of one graphic, in its node's space. The graphic keeps their textures alive, and the mesh their pictures'
/// and glyphs' room in the atlases (`Texture::Hold`): those of the mesh before, too, until the next one is built, so
/// that a picture or a glyph drawn again, as a counter's digits are, is not placed anew.
class Mesh {
public:
    /// Empties it for a graphic with that rectangle.
    void Reset(const Rect& frame);
    void Reserve(size_t quadCount);

    /// Stretches `source`, in pixels of the texture, over `rect`.
    void AddPicture(const Texture& texture, const Rect& rect, const Rect& source, Color color = {}, bool tinted = true);
    void AddPicture(const Texture& texture, const Rect& rect, Color color = {}, bool tinted = true);
    void AddGlyph(const Texture& field, const Rect& rect, const GlyphStyle& style);
    void AddBox(const Rect& rect, const BoxStyle& style);
    /// The shadow of a box at `rect`, less what the box covers.
    void AddShadow(const Rect& rect, const CornerRadii& radii, const ShadowStyle& style);

    /// Cuts the pictures added so far down to what lies in `rect`.
    void CropPictures(const Rect& rect);
    /// Turns the pictures added so far left to right within the frame.
    void MirrorPictures();
    /// Shows only a sector of the quads added so far; see `Quad::wedgeStart`.
    void SetWedge(float start, float sweep);
    /// Moves the quads from that index on.
    void TransformFrom(size_t first, const Transform& transform);

    const Rect& Frame() const { return frame; }
    const std::vector<Quad>& Quads() const { return quads; }
    /// The page of each quad; null for boxes.
    const std::vector<const TexturePage*>& Pages() const { return pages; }
    /// Holds all that is drawn.
    const Rect& Bounds() const { return bounds; }

private:
    Quad& Add(QuadKind kind, const Rect& rect, const TexturePage* page);
    Quad* AddTextured(QuadKind kind, const Texture::Placement& place, const Rect& rect, const Rect& source);
    void Hold(const Texture& texture);

    Rect frame;
    Rect bounds;
    std::vector<Quad> quads;
    std::vector<const TexturePage*> pages;
    std::vector<std::shared_ptr<const void>> holds;
    std::vector<std::shared_ptr<const void>> formerHolds;
};

/// Where `part` of `from` lands when `from` is stretched over `to`.
Rect MapRect(const Rect& part, const Rect& from, const Rect& to);

} // namespace velmora
