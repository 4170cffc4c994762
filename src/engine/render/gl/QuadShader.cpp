/*
 * Generates, links and owns a GLSL program that paints pictures, distance fields, boxes and
 * shadows, with only the features asked for compiled in. The vertex stage places a quad's corners,
 * turns its colours into premultiplied ones and looks up its clip. The fragment stage picks a
 * paint function by the quad's kind, applies any effects, and multiplies the result by the
 * coverage of clips and wedge. Both stages are assembled from one shared declaration block, which
 * keeps their interfaces equal. The constructor assigns the sampler units once; other uniforms are
 * set through cached locations while the program is in use.
 */
#include "engine/render/gl/QuadShader.h"

#include <fmt/format.h>

#include "engine/render/Batch.h"
#include "engine/render/gl/GlProgram.h"

namespace velmora {
namespace {

// The kinds are those of `QuadKind`, the attribute locations those of `GlRenderer`, the clip rows those of `Clip`.
constexpr std::string_view kCommon = R"glsl(
precision highp float;
precision highp int;

const int Picture = 0, DistanceField = 1, Box = 2, Shadow = 3;

VARYING vec4 point;            // xy: the texel, or the offset from a box's centre; zw: place in the graphic, 0 to 1
VARYING vec4 color;
flat VARYING ivec2 kindAndSlot;
flat VARYING vec4 box;         // `Quad::source`: for a box its half size, border or spread, and blur
flat VARYING vec4 shape;       // `Quad::shape`
flat VARYING vec4 extra;       // xy: gradient direction or shadow offset; zw: start and sweep of the wedge
flat VARYING vec4 middleColor;
flat VARYING vec4 endColor;
flat VARYING vec4 clipPixels;
#if SHAPED_CLIPS
VARYING vec4 maskPoints;
flat VARYING vec4 maskHalfSizes;
flat VARYING vec4 innerRadii;
flat VARYING vec4 innerSoftness;
flat VARYING vec4 outerRadii;
flat VARYING vec4 outerSoftness;
#endif

uniform vec4 view;             // canvas to pixels: scale, then offset
)glsl";

// Each clip takes nine rows of `clips`: its rectangle, then four rows each for the inner and outer
// mask (a transform with the half size packed behind its offset, then radii and softness). Clip 2
// thus starts at row 18, its inner mask at 19 and its outer one at 23. `Snap` keeps thin boxes
// visible: at scale 1 and offset 0, a line from 10.1 to 10.3 has both ends rounded to 10, and the
// minimum of 1 makes it cover pixel 10 to 11. Where corners move outwards, `point` moves with
// them, so distances still refer to the unenlarged shape.
constexpr std::string_view kVertex = R"glsl(
layout(location = 0) in vec2 origin;
layout(location = 1) in vec4 axes;
layout(location = 2) in vec4 source;
layout(location = 3) in vec4 area;
layout(location = 4) in vec4 quadShape;
layout(location = 5) in vec4 quadExtra;
layout(location = 6) in vec4 color0;
layout(location = 7) in vec4 color1;
layout(location = 8) in vec4 color2;
layout(location = 9) in vec4 tint;
layout(location = 10) in uvec4 binding; // kind, texture slot, clip

uniform vec2 targetSize;
uniform vec4 clips[MAX_CLIPS * 9];

vec4 Tinted(vec4 straight) {
    vec4 tinted = straight * tint;
    return vec4(tinted.rgb * tinted.a, tinted.a);
}

vec2 InMask(int row, vec2 position) {
    return clips[row].xy * position.x + clips[row].zw * position.y + clips[row + 1].xy;
}

// Moves an upright rectangle onto whole pixels, so that hairlines are crisp and neighbours leave no seam.
void Snap(inout vec2 start, inout vec4 sides) {
    vec2 near = floor(start * view.xy + view.zw + 0.5), far = floor((start + sides.xw) * view.xy + view.zw + 0.5);
    start = (near - view.zw) / view.xy;
    sides.xw = max(abs(far - near), 1.0) * sign(sides.xw) / view.xy;
}

void main() {
    int kind = int(binding.x);
    vec2 start = origin;
    vec4 sides = axes;
    bool isSnapped = kind == Box && quadShape == vec4(0.0) && axes.yz == vec2(0.0);
    if (isSnapped) Snap(start, sides);

    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vec2 onePixel = 1.0 / max(vec2(length(axes.xy * view.xy), length(axes.zw * view.xy)), 0.01);
    shape = quadShape;
    if (kind >= Box) {
        // Room for the blur, and a pixel more for the smooth edge.
        vec2 margin = source.w * 0.7 / source.xy + onePixel;
        if (!isSnapped) corner += (corner * 2.0 - 1.0) * margin;
        point.xy = (corner * 2.0 - 1.0) * source.xy;
        color = Tinted(color0);
    } else {
        // An upright picture's edges are sharp, and so are those between the slices of a turned one.
        if (axes.yz == vec2(0.0)) shape.w = 0.0;
        corner += (corner - 0.5) * onePixel * shape.w;
        point.xy = mix(source.xy, source.zw, corner);
        color = Tinted(mix(color0, color2, corner.y));
    }
    point.zw = mix(area.xy, area.zw, corner);
    kindAndSlot = ivec2(binding.xy);
    box = source;
    if (isSnapped) {
        // The quad's own edge is the box's, so the smoothing is moved out of it.
        vec2 unitsPerPixel = 2.0 * source.xy / abs(sides.xw * view.xy);
        float pixel = max(unitsPerPixel.x, unitsPerPixel.y);
        if (box.z == 0.0) box.xy += pixel;
    }
    extra = quadExtra;
    middleColor = Tinted(color1);
    endColor = Tinted(color2);

    vec2 position = start + sides.xy * corner.x + sides.zw * corner.y;
    int row = int(binding.z) * 9;
    clipPixels = clips[row] * view.xyxy + view.zwzw;
#if SHAPED_CLIPS
    maskPoints = vec4(InMask(row + 1, position), InMask(row + 5, position));
    maskHalfSizes = vec4(clips[row + 2].zw, clips[row + 6].zw);
    innerRadii = clips[row + 3];
    innerSoftness = clips[row + 4];
    outerRadii = clips[row + 7];
    outerSoftness = clips[row + 8];
#endif
    gl_Position = vec4((position * view.xy + view.zw) / targetSize * 2.0 - 1.0, 0.0, 1.0);
}
)glsl";

// `BoxDistance` is negative inside: with half size (10, 5) and radii of 2, the offset (12, 0)
// gives q = (4, -3) and a distance of 2. `Inside` turns this into coverage, 0.5 on the edge
// itself, fading over one pixel. A border is the box less the same box shrunk by `box.z`. Scaling
// gradients by 0.76, about 2 to the power of -0.4, matches the bias of -0.4 used with a single
// texture, so both must change together. Effects divide by alpha before adjusting colours and
// multiply again afterwards; an additive result has alpha 0, which under premultiplied blending
// leaves what lies behind undimmed.
constexpr std::string_view kFragment = R"glsl(
out vec4 result;

// Signed distance to a rounded rectangle; the radii go clockwise from the top left.
float BoxDistance(vec2 offset, vec2 halfSize, vec4 radii) {
    vec2 side = offset.y > 0.0 ? radii.xy : radii.wz;
    float radius = offset.x > 0.0 ? side.y : side.x;
    vec2 q = abs(offset) - halfSize + radius;
    return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - radius;
}

float PixelSize(vec2 coordinate) {
    return max(length(vec4(dFdx(coordinate), dFdy(coordinate))) * 0.70711, 1e-6);
}

float Inside(float signedDistance, float pixel) {
    return clamp(0.5 - signedDistance / pixel, 0.0, 1.0);
}

#if TEXTURES
uniform sampler2D textures[TEXTURES];

vec4 Texel(vec2 dx, vec2 dy) {
#if TEXTURES == 1
    return texture(textures[0], point.xy, -0.4);
#else
    // Samplers can only be picked by a constant.
    #define SLOT(n) case n: return textureGrad(textures[n], point.xy, dx * 0.76, dy * 0.76);
    switch (kindAndSlot.y) { SLOT(0) SLOT(1) SLOT(2) SLOT(3) SLOT(4) SLOT(5) SLOT(6) SLOT(7) }
    return vec4(0.0);
#endif
}

vec4 Textured(vec2 dx, vec2 dy) {
    vec4 texel = Texel(dx, dy);
    if (kindAndSlot.x == Picture) {
        vec2 inside = min(point.xy - min(box.xy, box.zw), max(box.xy, box.zw) - point.xy);
        vec2 edges = clamp(inside * inversesqrt(dx * dx + dy * dy + 1e-20) + 0.5, 0.0, 1.0);
        return texel * color * (shape.w > 0.0 ? edges.x * edges.y : 1.0);
    }
    float fieldPerPixel = length(vec4(dx, dy)) * 0.70711 * shape.z;
    float edge = clamp((texel.a - 0.5 + shape.x) / max(fieldPerPixel, shape.y) + 0.5, 0.0, 1.0);
    return color * (shape.y > fieldPerPixel ? smoothstep(0.0, 1.0, edge) : edge);
}
#endif

#if BOXES
vec4 Gradient() {
    vec2 unit = point.xy / box.xy;
    float along = extra.xy == vec2(0.0) ? length(unit) : dot(unit, extra.xy) * 0.5 + 0.5;
    along = clamp(along, 0.0, 1.0) * 2.0;
    return along < 1.0 ? mix(color, middleColor, along) : mix(middleColor, endColor, along - 1.0);
}

vec4 Boxed(float pixel) {
    vec4 paint;
    if (kindAndSlot.x == Box) {
        float edge = BoxDistance(point.xy, box.xy, shape);
        float hole = box.z > 0.0 ? Inside(edge + box.z, pixel) : 0.0;
        paint = Gradient() * (Inside(edge, pixel) - hole);
    } else {
        // A Gaussian blur rounds the corners further; the logistic curve stands in for its integral.
        float sigma = max(box.w * 0.5, pixel * 0.3);
        vec4 radii = min(sqrt((shape + box.z) * (shape + box.z) + 2.0 * sigma * sigma), min(box.x, box.y));
        float x = clamp(BoxDistance(point.xy, box.xy, radii) / sigma, -4.0, 4.0);
        float shade = 1.0 / (1.0 + exp(x * (1.5976 + 0.0706 * x * x)));
        // Nothing shows under the box itself, which may be translucent.
        float covered = Inside(BoxDistance(point.xy + extra.xy, box.xy - box.z, shape) + pixel, pixel);
        paint = color * max(shade - 0.002, 0.0) * (1.0 - covered);
    }
    // Less than one step of noise hides the bands of a slow gradient.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5;
    return vec4(paint.rgb + noise * paint.a * (0.9 / 255.0), paint.a);
}
#endif

#if WEDGES
float Wedge(float pixel) {
    if (extra.w >= 1.0) return 1.0;
    const float Turn = 6.2831853;
    vec2 offset = point.zw - 0.5;
    float fromMiddle = abs(fract(atan(offset.y, offset.x) / Turn - extra.z - extra.w * 0.5 + 0.5) - 0.5);
    return Inside((fromMiddle - extra.w * 0.5) * Turn * length(offset), pixel);
}
#endif

#if SHAPED_CLIPS
float MaskCoverage(vec2 offset, vec2 halfSize, vec4 radii, vec4 softness) {
    vec4 fade = smoothstep(0.0, 1.0, vec4(halfSize + offset, halfSize - offset) / max(softness, 1e-3));
    fade = mix(vec4(1.0), fade, greaterThan(softness, vec4(0.0)));
    return Inside(BoxDistance(offset, halfSize, radii), PixelSize(offset)) * fade.x * fade.y * fade.z * fade.w;
}
#endif

#if EFFECTS
// A picture beside the quad's own. `stored` is the part of it that has texels, `texels` where those are.
struct Lookup { bool used; vec4 stored; vec4 texels; };

uniform sampler2D stencilTexture, maskTexture, addTexture;
uniform Lookup stencil, mask, add;
uniform mat3x2 canvasToStencil;
uniform vec4 maskRect, addTiling, hsbc, gradientTop, gradientBottom;
uniform bool invertMask, additive;
uniform float grayscale, shine, shinePhase;

vec4 Look(sampler2D picture, Lookup lookup, vec2 at) {
    vec2 inStored = (at - lookup.stored.xy) / (lookup.stored.zw - lookup.stored.xy);
    vec2 clamped = clamp(inStored, 0.0, 1.0);
    return texture(picture, mix(lookup.texels.xy, lookup.texels.zw, clamped)) * float(clamped == inStored);
}

vec3 Adjusted(vec3 rgb) {
    const vec3 Luma = vec3(0.299, 0.587, 0.114), GrayAxis = vec3(0.57735);
    float angle = hsbc.x * 6.2831853;
    rgb = rgb * cos(angle) + cross(GrayAxis, rgb) * sin(angle) + GrayAxis * dot(GrayAxis, rgb) * (1.0 - cos(angle));
    rgb = (rgb - 0.5) * hsbc.w * 2.0 + 0.5 + (hsbc.z * 2.0 - 1.0);
    return clamp(mix(vec3(dot(rgb, Luma)), rgb, hsbc.y * 2.0 * (1.0 - grayscale)), 0.0, 1.0);
}

vec4 WithEffects(vec4 paint) {
    if (add.used) {
        vec4 behind = Look(addTexture, add, clamp(point.zw * addTiling.xy + addTiling.zw, 0.0001, 0.9999));
        paint += behind * max(color.a * smoothstep(0.0, 0.04, paint.a) - paint.a, 0.0);
    }
    vec4 gradient = mix(gradientBottom, gradientTop, clamp(point.w, 0.0, 1.0));
    vec3 rgb = Adjusted(paint.rgb / max(paint.a, 1e-4)) * gradient.rgb;
    float band = 1.0 - smoothstep(0.0, 0.22, abs(point.z * 0.75 + (1.0 - point.w) * 0.25 - shinePhase));
    rgb = mix(rgb, vec3(1.0), band * shine);

    float alpha = paint.a * gradient.a;
    if (mask.used) {
        float shown = Look(maskTexture, mask, (point.zw - maskRect.xy) / maskRect.zw).a;
        alpha *= invertMask ? 1.0 - shown : shown;
    }
    if (stencil.used) {
        vec2 position = (gl_FragCoord.xy - view.zw) / view.xy;
        alpha *= Look(stencilTexture, stencil, canvasToStencil * vec3(position, 1.0)).a;
    }
    return vec4(rgb * alpha, additive ? 0.0 : alpha);
}
#endif

void main() {
    // Derivatives are taken before any branch.
    vec2 dx = dFdx(point.xy), dy = dFdy(point.xy);
    float pixel = PixelSize(point.xy);

    vec4 inset = clamp(vec4(gl_FragCoord.xy - clipPixels.xy, clipPixels.zw - gl_FragCoord.xy) + 0.5, 0.0, 1.0);
    float coverage = inset.x * inset.y * inset.z * inset.w;
#if SHAPED_CLIPS
    coverage *= MaskCoverage(maskPoints.xy, maskHalfSizes.xy, innerRadii, innerSoftness);
    coverage *= MaskCoverage(maskPoints.zw, maskHalfSizes.zw, outerRadii, outerSoftness);
#endif
#if WEDGES
    coverage *= Wedge(PixelSize(point.zw));
#endif

#if TEXTURES && BOXES
    vec4 paint;
    if (kindAndSlot.x >= Box) paint = Boxed(pixel);
    else paint = Textured(dx, dy);
#elif TEXTURES
    vec4 paint = Textured(dx, dy);
#else
    vec4 paint = Boxed(pixel);
#endif
#if EFFECTS
    paint = WithEffects(paint);
#endif
    result = paint * coverage;
}
)glsl";

// `varying` is "out" for the vertex stage and "in" for the fragment stage, so the same lines of
// `kCommon` declare what one writes and the other reads. A new varying therefore belongs there,
// under the same `#if` as the code that uses it.
std::string Source(const ShaderFeatures& features, std::string_view varying, std::string_view body) {
    // The version directive has to come first in the source, and the defines before the `#if`
    // lines that test them. `:d` makes fmt write a bool as 0 or 1, which the GLSL preprocessor can
    // evaluate, where "true" would not do. The shader texts are passed as arguments and not as
    // part of the format string, so their braces need no escaping.
    return fmt::format(
        "#version 300 es\n#define VARYING {}\n#define MAX_CLIPS {}\n#define TEXTURES {}\n"
        "#define BOXES {:d}\n#define WEDGES {:d}\n#define SHAPED_CLIPS {:d}\n#define EFFECTS {:d}\n{}{}",
        varying, Batch::kMaxClips, features.textures, features.boxes, features.wedges, features.shapedClips,
        features.effects, kCommon, body);
}

} // namespace

// The features must include a texture or boxes, since otherwise neither `Textured` nor `Boxed`
// exists for `main` to call. A texture count above 1 has to be 8, because the switch in `Texel`
// names the slots 0 to 7 as constants, and a constant index past the array's end is an error in
// GLSL. Linking needs a current context.
QuadShader::QuadShader(const ShaderFeatures& features, const std::filesystem::path& folder)
    : program(LinkProgram(Source(features, "out", kVertex), Source(features, "in", kFragment), folder)) {
    // The `glUniform` calls below act on the program in use, so this comes first. The program is
    // still in use when the constructor returns.
    Use();
    // Slot n reads texture unit n, so a quad's slot number is also the unit that its page must be
    // bound to. With a larger `kMaxTextures` the entries past the eighth would silently be 0, so
    // this list and the switch in `Texel` have to grow with it.
    constexpr std::array<GLint, Batch::kMaxTextures> kUnits{0, 1, 2, 3, 4, 5, 6, 7};
    // Only as many units are set as the array has elements. Without textures the name has no
    // location, and OpenGL ignores a location of -1.
    glUniform1iv(Uniform("textures"), features.textures, kUnits.data());
    // Samplers start at unit 0, which is where the quads' own first texture is read, so each
    // lookup needs its unit set. The values stay with the program, so once is enough. In a shader
    // without effects these three calls do nothing.
    glUniform1i(Uniform("stencilTexture"), kStencilUnit);
    glUniform1i(Uniform("maskTexture"), kMaskUnit);
    glUniform1i(Uniform("addTexture"), kAddUnit);
}

// The context that the program was made in, or one sharing with it, must be current here. If the
// program is still in use, OpenGL deletes it only once another takes its place.
QuadShader::~QuadShader() {
    glDeleteProgram(program);
}

// Call this before setting uniforms as well as before drawing, since a location says nothing about
// which program it belongs to.
void QuadShader::Use() const {
    glUseProgram(program);
}

// Asks the driver for each name once and answers from `locations` afterwards. This holds because
// locations are fixed by linking, and the program is linked only in the constructor.
GLint QuadShader::Uniform(const std::string& name) {
    // A single search both finds a known name and makes the entry for a new one, whose value is a
    // placeholder until the next line fills it in.
    const auto [entry, isNew] = locations.try_emplace(name);
    // A name that the features compiled out, or that the driver removed as unused, gives -1. That
    // is kept like any other location, so it is not asked for again, and callers may set such a
    // uniform without checking.
    if (isNew) entry->second = glGetUniformLocation(program, name.c_str());
    return entry->second;
}

} // namespace velmora
