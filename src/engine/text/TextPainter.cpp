/*
 * Turns a laid-out text into quads in a mesh, from back to front: shadow, outline, letter faces,
 * strike. The glyph passes share one visitor, which walks the layout's clusters, takes each
 * glyph's image from the glyph cache and hands it on with its pen position and scaled size. The
 * layout counts y downward and the mesh upward, so baselines are negated on the way. Outline and
 * blur go from units to ems to parts of the distance field before they reach the mesh.
 */
#include "engine/text/TextPainter.h"

#include <span>

#include "engine/text/GlyphCache.h"

namespace velmora {
namespace {

// In ems.
constexpr float kFakeSlant = 0.2f;
// The height above the baseline that a slant leaves in place, whatever the glyph's lower edge. At
// size 20 with that edge at -0.2, AddField shifts the quad by -1.8; the mesh's own slant moves a
// point at height 0.7 by 3.6, which leaves it 1.8 to the right, or (0.7 - 0.25) * 0.2 * 20.
constexpr float kSlantPivot = 0.25f;
constexpr float kStrikeHeight = 0.34f;
constexpr float kStrikeThickness = 0.08f;
// The last of a field's reach is kept for the smooth edge.
constexpr float kWidestOutline = GlyphImage::kSpread * 0.8f;

class TextPainter {
public:
    TextPainter(const TextLayout& layout, const TextLook& look, Vec2 corner, Mesh& mesh)
        : layout(layout), look(look), corner(corner), mesh(mesh) {}

    // Whole passes, so that no outline covers the letter before it.
    void Paint() {
        const size_t passes = 1 + (look.shadow.a > 0) + (look.outline > 0);
        // Counts one quad per cluster and pass: 10 clusters with shadow and outline reserve 30.
        // Further glyphs of a cluster and the strike come on top.
        mesh.Reserve(layout.Clusters().size() * passes);
        MakeNewGlyphs();
        if (look.shadow.a > 0) AddBackdrop(look.shadow, look.shadowOffset, look.shadowBlur);
        if (look.outline > 0) AddBackdrop(look.outlineColor, {}, 0);
        ForEachGlyph([this](const Glyph& glyph) { AddFace(glyph); });
        if (look.strike) AddStrike();
    }

private:
    struct Glyph {
        const Texture& texture;
        const TextRun& run;
        /// In ems from the pen.
        const Rect& bounds;
        Vec2 pen;
        float size;

        Rect Place(Vec2 offset) const { return {pen + offset + bounds.min * size, pen + offset + bounds.max * size}; }
    };

    /// At a text's first frame most of its glyphs are new, and they are made together.
    void MakeNewGlyphs() const {
        const ShapedText& text = layout.Text();
        std::vector<GlyphOfFont> glyphs;
        for (const TextLayout::Placed& placed : layout.Clusters()) {
            const TextCluster& cluster = *placed.cluster;
            const Font* font = text.runs[cluster.run].face.font;
            for (const ShapedGlyph& glyph : std::span(text.glyphs).subspan(cluster.firstGlyph, cluster.glyphCount)) {
                glyphs.emplace_back(font, glyph.id);
            }
        }
        MakeGlyphs(glyphs);
    }

    template <class Visit>
    void ForEachGlyph(Visit visit) const {
        const ShapedText& text = layout.Text();
        for (const TextLayout::Placed& placed : layout.Clusters()) {
            const TextCluster& cluster = *placed.cluster;
            const TextRun& run = text.runs[cluster.run];
            const Vec2 pen = corner + Vec2{placed.left, -layout.Lines()[placed.line].baseline};
            for (const ShapedGlyph& glyph : std::span(text.glyphs).subspan(cluster.firstGlyph, cluster.glyphCount)) {
                const GlyphImage& image = CachedGlyph(*run.face.font, glyph.id);
                if (!image.texture) continue;
                visit(Glyph{*image.texture, run, image.bounds, pen + glyph.offset * layout.Scale(),
                            run.size * layout.Scale()});
            }
        }
    }

    void AddBackdrop(Color color, Vec2 offset, float blur) {
        ForEachGlyph([&](const Glyph& glyph) {
            if (glyph.run.face.font->IsColored()) return;
            // AddField adds the face's thickening to the width later, so it is taken off here to
            // keep the sum within the widest outline. At size 20 an outline of 2 asks for 0.1 em.
            const float reach = kWidestOutline - glyph.run.face.thicken;
            const float width = std::min(look.outline / glyph.size, reach);
            // The fade gets at most twice the reach that the outline leaves, so a wide outline
            // narrows the blur.
            const float fade = std::min(2 * blur / glyph.size, 2 * (reach - width));
            AddField(glyph, offset, {color, color, ToField(width), ToField(fade), 0, false});
        });
    }

    // A colour from the markup wins over the gradient, and colour fonts take neither.
    void AddFace(const Glyph& glyph) {
        if (glyph.run.face.font->IsColored()) {
            mesh.AddPicture(glyph.texture, glyph.Place({}), Color::White(), false);
        } else if (glyph.run.color) {
            AddField(glyph, {}, {.top = *glyph.run.color, .bottom = *glyph.run.color, .tinted = false});
        } else if (HasGradient()) {
            AddField(
                glyph, {},
                {.top = GradientAt(glyph.bounds.max.y), .bottom = GradientAt(glyph.bounds.min.y), .tinted = false});
        } else {
            AddField(glyph, {}, {});
        }
    }

    void AddField(const Glyph& glyph, Vec2 offset, GlyphStyle style) {
        style.dilate += ToField(glyph.run.face.thicken);
        if (glyph.run.face.fakeItalic) style.slant = kFakeSlant;
        // The mesh slants a glyph about its lower edge, but it has to keep its place among upright ones.
        offset.x += (glyph.bounds.min.y - kSlantPivot) * glyph.size * style.slant;
        mesh.AddGlyph(glyph.texture, glyph.Place(offset), style);
    }

    // Centres the bar on its height: at size 50 it is 4 thick and runs from 15 to 19 above the
    // baseline.
    void AddStrike() {
        for (const TextLine& line : layout.Lines()) {
            const Vec2 size{line.width, line.size * kStrikeThickness};
            const Vec2 start{line.left, line.size * kStrikeHeight - line.baseline - size.y / 2};
            mesh.AddBox(Rect::FromSize(corner + start, size),
                        {.paint = look.gradient.middle, .tinted = !HasGradient()});
        }
    }

    // Qualified because the method Paint hides the type of that name here.
    bool HasGradient() const { return look.gradient != velmora::Paint(); }

    Color GradientAt(float height) const {
        const float part = InverseLerp(-GlyphImage::kSpread, layout.Text().capHeight + GlyphImage::kSpread, height);
        return Lerp(look.gradient.end, look.gradient.start, part);
    }

    // Half of the field's range stands for kSpread ems, so kWidestOutline becomes 0.4.
    static float ToField(float ems) { return ems / (2 * GlyphImage::kSpread); }

    const TextLayout& layout;
    const TextLook& look;
    Vec2 corner;
    Mesh& mesh;
};

} // namespace

void PaintText(const TextLayout& layout, const TextLook& look, Vec2 corner, Mesh& mesh) {
    TextPainter(layout, look, corner, mesh).Paint();
}

} // namespace velmora
