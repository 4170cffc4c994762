#pragma once

#include <span>
#include <vector>

#include "base/Geometry.h"
#include "engine/render/Mesh.h"

namespace velmora {

/// Where the guide's hand rests: the tip of its finger, and its turn, in canvas units and degrees.
struct HandPose {
    Vec2 tip;
    float rotation = 0;

    bool operator==(const HandPose&) const = default;
};

/// A point turned about the origin, counterclockwise.
Vec2 Turned(Vec2 point, float degrees);

/// The poses that the hand may take to point at a target, in the order in which it would rather take them: each point
/// where its finger may rest (the one that the script chose first), at the turn that it comes in with and then at
/// turns farther and farther from it, an eighth of a circle apart.
std::vector<HandPose> PosesAt(std::span<const Vec2> tips, float rotation);

/// Where the finger may rest on a target: its middle, then within it near the middle of each edge and near each
/// corner, `inset` canvas units in (no more than a quarter of the target's side). A rounded corner takes its tip in
/// onto its curve, where its face is: the corner of a round button's box lies beside it, on what is around it.
std::vector<Vec2> TipsOn(const Rect& target, float inset, const CornerRadii& radii = {});

/// How much of what she must read the hand would hide in a pose: the words that its picture touches count eight times
/// the points that it lays on them, and a point off the screen counts more than every word on it, so that the hand
/// stays whole on the screen. `shape` holds points of its picture as seen from the tip at no turn, in canvas units.
int HiddenBy(const HandPose& pose, std::span<const Vec2> shape, std::span<const Rect> words, const Rect& screen);

/// The first of the poses that hides the least.
HandPose LeastHiding(std::span<const HandPose> poses, std::span<const Vec2> shape, std::span<const Rect> words,
                     const Rect& screen);

} // namespace velmora
