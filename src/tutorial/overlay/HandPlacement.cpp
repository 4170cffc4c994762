#include "tutorial/overlay/HandPlacement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {
namespace {

constexpr float kTurnStep = 22.5f;
/// A word that the hand touches weighs as much as this many of its points laid on a word.
constexpr int kWordWeight = 8;
/// A point of the hand off the screen weighs more than all that it could hide on it: a hand cut by the screen's edge
/// points at nothing she can follow, and she reads the word under a whole one once it has moved on.
constexpr int kOffScreenWeight = 10000;

} // namespace

Vec2 Turned(Vec2 point, float degrees) {
    const float radians = degrees * kRadiansPerDegree;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

std::vector<HandPose> PosesAt(std::span<const Vec2> tips, float rotation) {
    // The eighths of a turn first; the sixteenths between them find a way past a small target among words, as a
    // stat's "+" between its value and the next row.
    static constexpr int kTurns[] = {0, 2, -2, 4, -4, 6, -6, 8, 1, -1, 3, -3, 5, -5, 7, -7};
    std::vector<HandPose> poses;
    for (const Vec2 tip : tips) {
        for (const int turn : kTurns) poses.push_back({tip, rotation + static_cast<float>(turn) * kTurnStep});
    }
    return poses;
}

std::vector<Vec2> TipsOn(const Rect& target, float inset, const CornerRadii& radii) {
    const Vec2 most = target.Size() / 4;
    const Vec2 in{std::min(inset, most.x), std::min(inset, most.y)};
    const Rect inner{target.min + in, target.max - in};
    const Vec2 middle = target.Center();
    // On a corner's curve along its diagonal, a radius of r lies r(1 - 1/sqrt 2) in from each side.
    const auto corner = [&](float radius, float x, float y) {
        const float onCurve = radius * (1 - std::numbers::sqrt2_v<float> / 2);
        const Vec2 curveIn{std::min(std::max(inset, onCurve), most.x), std::min(std::max(inset, onCurve), most.y)};
        return Vec2{x > 0 ? target.max.x - curveIn.x : target.min.x + curveIn.x,
                    y > 0 ? target.max.y - curveIn.y : target.min.y + curveIn.y};
    };
    // The canvas counts y upward: the bottom corners lie at the least y.
    return {middle,
            {inner.max.x, middle.y},
            {inner.min.x, middle.y},
            {middle.x, inner.min.y},
            {middle.x, inner.max.y},
            corner(radii.bottomRight, 1, -1),
            corner(radii.bottomLeft, -1, -1),
            corner(radii.topRight, 1, 1),
            corner(radii.topLeft, -1, 1)};
}

int HiddenBy(const HandPose& pose, std::span<const Vec2> shape, std::span<const Rect> words, const Rect& screen) {
    std::vector<bool> isTouched(words.size());
    int hidden = 0;
    for (const Vec2 point : shape) {
        const Vec2 at = pose.tip + Turned(point, pose.rotation);
        if (!screen.Contains(at)) {
            hidden += kOffScreenWeight;
            continue;
        }
        for (size_t word = 0; word < words.size(); ++word) {
            if (!words[word].Contains(at)) continue;
            ++hidden;
            isTouched[word] = true;
        }
    }
    return hidden + kWordWeight * static_cast<int>(std::ranges::count(isTouched, true));
}

HandPose LeastHiding(std::span<const HandPose> poses, std::span<const Vec2> shape, std::span<const Rect> words,
                     const Rect& screen) {
    HandPose best = poses.empty() ? HandPose{} : poses.front();
    int least = -1;
    for (const HandPose& pose : poses) {
        const int hidden = HiddenBy(pose, shape, words, screen);
        if (least >= 0 && hidden >= least) continue;
        best = pose;
        least = hidden;
        if (least == 0) break;
    }
    return best;
}

} // namespace velmora
