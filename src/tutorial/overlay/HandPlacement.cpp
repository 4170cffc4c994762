#include "tutorial/overlay/HandPlacement.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr float kTurnStep = 22.5f;
/// A word that the hand touches weighs as much as this many of its points laid on a word.
constexpr int kWordWeight = 8;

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

std::vector<Vec2> TipsOn(const Rect& target, float inset) {
    const Vec2 in{std::min(inset, target.Size().x / 4), std::min(inset, target.Size().y / 4)};
    const Rect inner{target.min + in, target.max - in};
    const Vec2 middle = target.Center();
    return {middle,
            {inner.max.x, middle.y},
            {inner.min.x, middle.y},
            {middle.x, inner.min.y},
            {middle.x, inner.max.y},
            {inner.max.x, inner.min.y},
            {inner.min.x, inner.min.y},
            {inner.max.x, inner.max.y},
            {inner.min.x, inner.max.y}};
}

int HiddenBy(const HandPose& pose, std::span<const Vec2> shape, std::span<const Rect> words, const Rect& screen) {
    std::vector<bool> isTouched(words.size());
    int hidden = 0;
    for (const Vec2 point : shape) {
        const Vec2 at = pose.tip + Turned(point, pose.rotation);
        if (!screen.Contains(at)) {
            ++hidden;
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
