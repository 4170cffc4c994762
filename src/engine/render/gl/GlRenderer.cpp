#include "engine/render/gl/GlRenderer.h"

#include <ranges>
#include <span>

#include "engine/render/Occlusion.h"
#include "engine/render/gl/GlProgram.h"

namespace velmora {
namespace {

constexpr double kShineSeconds = 1.8;
/// A software renderer holds some hundreds of kilobytes for each shader that it has compiled, which stayed for good:
/// each screen draws with a few of the variants, and the tour's screens with some thirty. Making one again takes its
/// kept binary and, on a software renderer, a compile at its first draw.
constexpr double kShaderIdleSeconds = 5;

struct Attribute {
    GLint size;
    GLenum type;
    size_t offset;
};

/// In the order of the shader's locations; the last is read as whole numbers.
constexpr std::array<Attribute, 11> kAttributes{{
    {2, GL_FLOAT, offsetof(Quad, origin)},
    {4, GL_FLOAT, offsetof(Quad, across)},
    {4, GL_FLOAT, offsetof(Quad, source)},
    {4, GL_FLOAT, offsetof(Quad, area)},
    {4, GL_FLOAT, offsetof(Quad, shape)},
    {4, GL_FLOAT, offsetof(Quad, direction)},
    {4, GL_UNSIGNED_BYTE, offsetof(Quad, colors)},
    {4, GL_UNSIGNED_BYTE, offsetof(Quad, colors) + sizeof(PackedColor)},
    {4, GL_UNSIGNED_BYTE, offsetof(Quad, colors) + 2 * sizeof(PackedColor)},
    {4, GL_UNSIGNED_BYTE, offsetof(Quad, tint)},
    {4, GL_UNSIGNED_BYTE, offsetof(Quad, kind)},
}};

constexpr GLsizei kRowsPerClip = 9;
static_assert(sizeof(Clip::Outline) == sizeof(float) * 4 * kRowsPerClip);

void DrawQuads(size_t first, size_t count) {
    for (GLuint location = 0; location < kAttributes.size(); ++location) {
        const auto [size, type, offset] = kAttributes[location];
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes buffer offsets as pointers.
        const auto* start = reinterpret_cast<const void*>(first * sizeof(Quad) + offset);
        if (location + 1 == kAttributes.size()) {
            glVertexAttribIPointer(location, size, type, sizeof(Quad), start);
        } else {
            glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Quad), start);
        }
    }
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
}

bool IsShaped(const Clip* clip) {
    return clip->outline.inner != Clip::Shape{};
}

bool HasEffects(const Batch& batch) {
    return batch.material || batch.clips.front()->stencil.sprite;
}

ShaderFeatures FeaturesOf(const Quad& quad, const Batch& batch) {
    const bool isBox = quad.kind >= QuadKind::Box;
    return {isBox ? 0 : 1, isBox, quad.wedgeSweep < 1, IsShaped(batch.clips[quad.clip]), HasEffects(batch)};
}

bool IsWhite(PackedColor color) {
    return color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
}

bool IsSame(PackedColor first, PackedColor second) {
    return first.r == second.r && first.g == second.g && first.b == second.b && first.a == second.a;
}

/// An opaque box, upright and unclipped, over all of the view: of one colour, or a gradient.
bool IsCover(const Quad& quad, const Batch& batch, const View& view) {
    const auto& [first, middle, last] = quad.colors;
    const bool isPlain = quad.kind == QuadKind::Box && quad.shape == std::array<float, 4>{} && quad.source[2] == 0 &&
                         quad.source[3] == 0 && quad.wedgeSweep >= 1 && quad.across.y == 0 && quad.up.x == 0;
    const bool isOpaque = first.a == 255 && middle.a == 255 && last.a == 255 && IsWhite(quad.tint);
    if (!isPlain || !isOpaque || batch.sheetAlpha < 1 || HasEffects(batch) || IsShaped(batch.clips[quad.clip])) {
        return false;
    }
    const Vec2 corner = quad.origin + quad.across + quad.up;
    const Rect area{{std::min(quad.origin.x, corner.x), std::min(quad.origin.y, corner.y)},
                    {std::max(quad.origin.x, corner.x), std::max(quad.origin.y, corner.y)}};
    const Rect& wanted = view.canvasRect;
    const auto covers = [&](const Rect& rect) {
        return rect.min.x <= wanted.min.x && rect.min.y <= wanted.min.y && rect.max.x >= wanted.max.x &&
               rect.max.y >= wanted.max.y;
    };
    return covers(area) && covers(batch.clips[quad.clip]->outline.bounds);
}

bool IsOneColour(const Quad& quad) {
    const auto& [first, middle, last] = quad.colors;
    return IsSame(first, middle) && IsSame(first, last);
}

/// Where drawing starts: at the last box that covers the view, so that nothing under it is drawn. A panel that hides
/// the whole screen under one, as the running party does, leaves the scene below undrawn. A box of one colour is
/// painted by the clear instead, which spares a software renderer a pass over every pixel and, at the first frame, a
/// shader; its colour is exact, so that the box's noise could not have changed a pixel either. A gradient, as the
/// city's closed clouds lay over its street, is drawn first: being opaque, it replaces every pixel under it.
struct Ground {
    const Quad* box = nullptr;
    size_t batch = 0;
    /// In the list.
    size_t quad = 0;
    /// The clear paints it, and it is not drawn.
    bool isCleared = false;
};

Ground GroundOf(const DrawList& list, const View& view) {
    const std::vector<Batch>& batches = list.Batches();
    for (size_t batch = batches.size(); batch-- > 0;) {
        const Batch& run = batches[batch];
        if (run.sheetAlpha < 1 || HasEffects(run)) continue;
        for (size_t quad = run.first + run.count; quad-- > run.first;) {
            const Quad& box = list.Quads()[quad];
            if (IsCover(box, run, view)) return {&box, batch, quad, IsOneColour(box)};
        }
    }
    return {};
}

/// The pages that the quads that are drawn read, and those that only quads under the ground, or under a later opaque
/// box, read.
struct Readers {
    std::vector<const TexturePage*> shown, hidden;
};

Readers ReadersOf(const DrawList& list, const Ground& ground, const std::vector<bool>& occluded) {
    std::vector<const TexturePage*> hidden, shown;
    const std::vector<Batch>& batches = list.Batches();
    for (size_t index = 0; index < batches.size(); ++index) {
        const Batch& batch = batches[index];
        for (size_t quad = batch.first; quad < batch.first + batch.count; ++quad) {
            const uint8_t slot = list.Quads()[quad].slot;
            if (list.Quads()[quad].kind >= QuadKind::Box || slot >= batch.pages.size()) continue;
            (quad < ground.quad || occluded[quad] ? hidden : shown).push_back(batch.pages[slot]);
        }
    }
    const auto sortUnique = [](std::vector<const TexturePage*>& pages) {
        std::ranges::sort(pages);
        const auto [end, last] = std::ranges::unique(pages);
        pages.erase(end, last);
    };
    sortUnique(hidden);
    sortUnique(shown);
    std::vector<const TexturePage*> onlyHidden;
    std::ranges::set_difference(hidden, shown, std::back_inserter(onlyHidden));
    return {std::move(shown), std::move(onlyHidden)};
}

Color ColorOf(PackedColor color) {
    return {color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f};
}

void SetVec4(QuadShader& shader, const std::string& name, Vec2 first, Vec2 second) {
    glUniform4f(shader.Uniform(name), first.x, first.y, second.x, second.y);
}

void SetColor(QuadShader& shader, const std::string& name, Color color) {
    glUniform4f(shader.Uniform(name), color.r, color.g, color.b, color.a);
}

/// Turns what OpenGL read, bottom row first and premultiplied, into a bitmap.
void Straighten(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::swap_ranges(bitmap.Pixel(0, y), bitmap.Pixel(0, y + 1), bitmap.Pixel(0, bitmap.height - 1 - y));
    }
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        const int alpha = bitmap.pixels[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (uint8_t& channel : std::span(&bitmap.pixels[i], 3)) {
            channel = static_cast<uint8_t>(std::min((channel * 255 + alpha / 2) / alpha, 255));
        }
    }
}

} // namespace

bool GlRenderer::IsSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name) throw std::runtime_error("Drawing needs a graphics context");
    return std::string_view(name).starts_with("llvmpipe");
}

GlRenderer::GlRenderer(bool isSoftware) : isSoftware(isSoftware) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &quadBuffer);
    glBindVertexArray(vertexArray);
    for (GLuint location = 0; location < kAttributes.size(); ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
}

GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &quadBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void GlRenderer::GiveBackUnused() {
    // A software renderer gives back a deleted texture's memory only once it has finished the drawing that used it,
    // which would otherwise come after the new screen's textures have taken theirs: at a change of scene both would
    // be held at once.
    if (textures.DropUnused() && isSoftware) glFinish();
}

void GlRenderer::Draw(const DrawList& list, const View& view) {
    GiveBackUnused();
    textures.StartDraw(view.seconds);
    glViewport(0, 0, view.width, view.height);
    const Ground ground = view.canvasRect.IsEmpty() ? Ground{} : GroundOf(list, view);
    FindOccluded(list, view.canvasRect, static_cast<float>(view.width) / std::max(view.canvasRect.Width(), 1e-3f),
                 occluded);
    // Before the screen's own pictures take their room: the pictures hidden under the ground or a panel's opaque sheet
    // go at once, such as the scene's backdrop under a panel that covers it.
    if ((ground.box && ground.quad > 0) || std::ranges::find(occluded, true) != occluded.end()) {
        const Readers readers = ReadersOf(list, ground, occluded);
        textures.DropHidden(readers.hidden, readers.shown);
    }
    const Color below = ground.isCleared ? ColorOf(ground.box->colors.front()) : view.background;
    const Color clear = below * below.a;
    glClearColor(clear.r, clear.g, clear.b, below.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (view.canvasRect.IsEmpty()) return;

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer);
    if (std::exchange(uploadedRevision, list.Revision()) != list.Revision()) {
        const std::span quads(list.Quads());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    }
    if (ground.box) {
        const size_t skipped = ground.quad + (ground.isCleared ? 1 : 0) - list.Batches()[ground.batch].first;
        DrawBatches(list, view, ground.batch, skipped);
    } else {
        DrawBatches(list, view, 0, 0);
    }
    textures.DropIdle();
    ReleaseShaderCompiler();
    DropIdleShaders(view.seconds);
    // The sheet is as large as the screen, 2 MB at 540x960, and its program another megabyte of a software driver's;
    // only a fade or a translucent group needs them: kept, they stayed for good after the first one, under every
    // screen that followed.
    if (sheet && !std::ranges::any_of(list.Batches(), [](const Batch& batch) { return batch.sheetAlpha < 1; })) {
        sheet.reset();
    }
}

void GlRenderer::DrawBatches(const DrawList& list, const View& view, size_t first, size_t skipped) {
    const std::vector<Batch>& batches = list.Batches();
    for (auto batch = batches.begin() + static_cast<std::ptrdiff_t>(first); batch != batches.end();) {
        const float alpha = batch->sheetAlpha;
        if (alpha < 1) (sheet ? *sheet : sheet.emplace(shaderFolder)).Begin(view.width, view.height);
        for (; batch != batches.end() && batch->sheetAlpha == alpha; ++batch) {
            DrawBatch(list, *batch, view, std::exchange(skipped, 0));
        }
        if (alpha < 1) sheet->LayDown(alpha);
    }
}

Bitmap GlRenderer::DrawToBitmap(const DrawList& list, const View& view) {
    if (view.width <= 0 || view.height <= 0) return {};
    GLuint frame = 0, pixels = 0;
    glGenRenderbuffers(1, &pixels);
    glBindRenderbuffer(GL_RENDERBUFFER, pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, view.width, view.height);
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);

    Bitmap bitmap;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        Draw(list, view);
        bitmap = Bitmap(view.width, view.height);
        glReadPixels(0, 0, view.width, view.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        Straighten(bitmap);
    }
    glDeleteFramebuffers(1, &frame);
    glDeleteRenderbuffers(1, &pixels);
    return bitmap;
}

void GlRenderer::DrawBatch(const DrawList& list, const Batch& batch, const View& view, size_t skipped) {
    const size_t first = batch.first + skipped;
    const auto quads = std::span(list.Quads()).subspan(first, batch.count - skipped);
    if (quads.empty()) return;
    const auto isHidden = [&](size_t index) { return occluded[first + index]; };
    if (!isSoftware) {
        for (size_t slot = 0; slot < batch.pages.size(); ++slot) {
            const auto reads = [&](size_t index) { return quads[index].slot == slot && !isHidden(index); };
            const bool isRead = std::ranges::any_of(std::views::iota(size_t{0}, quads.size()), reads);
            if (isRead) textures.Bind(*batch.pages[slot], static_cast<int>(slot));
        }
        const bool hasWedges = std::ranges::any_of(quads, [](const Quad& quad) { return quad.wedgeSweep < 1; });
        Prepare({Batch::kMaxTextures, true, hasWedges, std::ranges::any_of(batch.clips, IsShaped), HasEffects(batch)},
                batch, view);
        for (size_t start = 0, end = 0; start < quads.size(); start = end) {
            while (start < quads.size() && isHidden(start)) ++start;
            for (end = start; end < quads.size() && !isHidden(end);) ++end;
            if (end > start) DrawQuads(first + start, end - start);
        }
        return;
    }

    // A processor that stands in for a graphics card pays for every branch of a shader, taken or not, and little for
    // a draw call. So each run of like quads gets the shader that does no more than they need.
    for (size_t start = 0, end = 0; start < quads.size(); start = end) {
        if (isHidden(start)) {
            end = start + 1;
            continue;
        }
        const ShaderFeatures features = FeaturesOf(quads[start], batch);
        const uint8_t slot = quads[start].slot;
        while (end < quads.size() && !isHidden(end) && quads[end].slot == slot &&
               FeaturesOf(quads[end], batch) == features) {
            ++end;
        }
        if (features.textures > 0) textures.Bind(*batch.pages[slot], 0);
        Prepare(features, batch, view);
        DrawQuads(first + start, end - start);
    }
}

void GlRenderer::Prepare(const ShaderFeatures& features, const Batch& batch, const View& view) {
    QuadShader& shader = shaders.try_emplace(features, features, shaderFolder).first->second;
    shaderUses[features] = view.seconds;
    shader.Use();

    const Vec2 size{static_cast<float>(view.width), static_cast<float>(view.height)};
    const Vec2 scale{size.x / view.canvasRect.Width(), size.y / view.canvasRect.Height()};
    SetVec4(shader, "view", scale, -view.canvasRect.min * scale);
    glUniform2f(shader.Uniform("targetSize"), size.x, size.y);

    std::array<Clip::Outline, Batch::kMaxClips> outlines;
    std::ranges::transform(batch.clips, outlines.begin(), &Clip::outline);
    glUniform4fv(shader.Uniform("clips"), static_cast<GLsizei>(batch.clips.size()) * kRowsPerClip,
                 reinterpret_cast<const float*>(outlines.data()));
    if (features.effects) SetEffects(shader, batch, view.seconds);
}

void GlRenderer::DropIdleShaders(double seconds) {
    std::erase_if(shaders, [&](const auto& entry) {
        const auto use = shaderUses.find(entry.first);
        if (seconds - use->second < kShaderIdleSeconds) return false;
        shaderUses.erase(use);
        return true;
    });
}

void GlRenderer::SetEffects(QuadShader& shader, const Batch& batch, double seconds) {
    const Material material = batch.material ? *batch.material : Material{};
    glUniform1f(shader.Uniform("grayscale"), material.grayscale);
    glUniform4f(shader.Uniform("hsbc"), material.hue, material.saturation, material.brightness, material.contrast);
    SetColor(shader, "gradientTop", material.gradientTop);
    SetColor(shader, "gradientBottom", material.gradientBottom);
    glUniform1i(shader.Uniform("additive"), material.isAdditive);

    // The gleam starts before the graphic and runs well past it, which leaves a pause between sweeps.
    glUniform1f(shader.Uniform("shine"), material.shine);
    glUniform1f(shader.Uniform("shinePhase"),
                Lerp(-0.3f, 1.9f, static_cast<float>(std::fmod(seconds / kShineSeconds, 1))));

    SetLookup(shader, "mask", QuadShader::kMaskUnit, material.mask.get());
    SetVec4(shader, "maskRect", material.maskRect.min, material.maskRect.Size());
    glUniform1i(shader.Uniform("invertMask"), material.invertsMask);
    SetLookup(shader, "add", QuadShader::kAddUnit, Sprite::Create(material.addTexture).get());
    SetVec4(shader, "addTiling", material.addTiling, material.addOffset);

    const Clip::Stencil& stencil = batch.clips.front()->stencil;
    SetLookup(shader, "stencil", QuadShader::kStencilUnit, stencil.sprite);
    glUniformMatrix3x2fv(shader.Uniform("canvasToStencil"), 1, GL_FALSE,
                         reinterpret_cast<const float*>(&stencil.toSprite));
}

void GlRenderer::SetLookup(QuadShader& shader, const std::string& name, int unit, const Sprite* sprite) {
    const bool isUsed = sprite && sprite->texture;
    glUniform1i(shader.Uniform(name + ".used"), isUsed);
    if (!isUsed) return;

    const Texture::Placement& place = sprite->texture->Place();
    const Rect kept = place.stored.Intersection(sprite->rect);
    const Rect outOfReach{{1e6f, 1e6f}, {2e6f, 2e6f}};
    const Rect stored = kept.IsEmpty() ? outOfReach : MapRect(kept, sprite->rect, {{0, 0}, {1, 1}});
    const Rect texels = MapRect(kept, place.stored, place.texels);
    SetVec4(shader, name + ".stored", stored.min, stored.max);
    SetVec4(shader, name + ".texels", texels.min, texels.max);
    if (place.page) textures.Bind(*place.page, unit, true);
}

} // namespace velmora
