/*
 * Shapes progress between 0 and 1 by an easing, and evaluates keyed curves by a cubic between
 * neighbouring keys. Ease does the clamping, and several Out and InOut forms call it again to
 * mirror an In form. A Curve with no keys stands for an easing, and Evaluate chooses by that
 * alone.
 */
#include "engine/animation/Curve.h"

namespace velmora {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBack(float t) {
    // The curve goes below 0 before it rises: about -0.088 at t = 0.5.
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// One fall and three ever lower hops, each a parabola.
float OutBounce(float t) {
    const float x = t * 2.75f;
    // Neighbouring hops meet at 1, where x is 1, 2 and 2.5, and the last lands on 1 at 2.75.
    const auto hop = [x](float middle, float height) { return 1 - height + (x - middle) * (x - middle); };
    if (x < 1) return hop(0, 1);
    if (x < 2) return hop(1.5f, 0.25f);
    return x < 2.5f ? hop(2.25f, 0.0625f) : hop(2.625f, 0.015625f);
}

float InThenOut(Easing in, float t) {
    // The second half is the first turned about the middle: InQuad at 0.75 gives 1 - 0.25 / 2 =
    // 0.875.
    return t < 0.5f ? Ease(in, 2 * t) / 2 : 1 - Ease(in, 2 - 2 * t) / 2;
}

float Hermite(const Curve::Key& from, const Curve::Key& to, float time) {
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // Slopes are in value per unit of time, hence the span. The term is 0 at both keys, so slopes
    // never move the keyed values.
    const float bend = t * (1 - t) * span * ((1 - t) * from.outSlope - t * to.inSlope);
    return Lerp(from.value, to.value, Ease(Easing::Smooth, t)) + bend;
}

} // namespace

float Ease(Easing easing, float t) {
    t = Clamp01(t);
    // OutElastic's formula ends slightly above 1, so the ends are returned exactly.
    if (t == 0 || t == 1) return t;
    switch (easing) {
        case Easing::Linear: break;
        case Easing::Smooth: return t * t * (3 - 2 * t);
        case Easing::InQuad: return t * t;
        case Easing::OutQuad: return 1 - Ease(Easing::InQuad, 1 - t);
        case Easing::InOutQuad: return InThenOut(Easing::InQuad, t);
        case Easing::InCubic: return t * t * t;
        case Easing::OutCubic: return 1 - Ease(Easing::InCubic, 1 - t);
        case Easing::InOutCubic: return InThenOut(Easing::InCubic, t);
        case Easing::InSine: return 1 - std::cos(t * kPi / 2);
        case Easing::OutSine: return std::sin(t * kPi / 2);
        case Easing::InOutSine: return InThenOut(Easing::InSine, t);
        case Easing::InBack: return InBack(t);
        case Easing::OutBack: return 1 - InBack(1 - t);
        case Easing::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3);
        case Easing::OutBounce: return OutBounce(t);
    }
    return t;
}

Curve::Curve(std::vector<Key> unsortedKeys) : keys(std::move(unsortedKeys)) {
    // One key of value 0 keeps an empty list from being taken for an easing.
    if (keys.empty()) keys.emplace_back();
    std::ranges::stable_sort(keys, {}, &Key::time);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return Ease(easing, time);
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    return next == keys.end() ? keys.back().value : Hermite(next[-1], *next, time);
}

template <>
Curve PropertyTraits<Curve>::Parse(std::string_view text) {
    if (!Contains(text, ":")) return PropertyTraits<Easing>::Parse(text);
    std::vector<Curve::Key> keys;
    for (const std::string_view key : Words(text)) {
        std::vector<float> n = ParseNumbers(Replace(key, ":", " "));
        if (n.size() != 2 && n.size() != 4) ThrowBadValue(key, "a curve's key");
        // "1:5" becomes 1, 5, 0, 0, so missing slopes are level.
        n.resize(4);
        keys.push_back({n[0], n[1], n[2], n[3]});
    }
    return Curve(std::move(keys));
}

} // namespace velmora
