/*
 * Holds what a template says about a node's state and place, and works it out into the node's
 * layout. `Set` parses one attribute at a time, in the order given, so a later one overrules an
 * earlier one that it overlaps, such as `width` after `size`. `ApplyTo` then combines anchors,
 * size, inset, shift and pivot for each axis on its own. `Kept` stores equal values once for good,
 * using `Hash` to find them.
 */
#include "engine/templates/NodeValues.h"

#include <bit>
#include <mutex>
#include <unordered_set>

#include "base/OrderedMap.h"
#include "engine/templates/Element.h"

namespace velmora {
namespace {

template <class T>
bool Read(T& member, const std::string& value) {
    member = PropertyTraits<T>::Parse(value);
    return true;
}

Rect ParseAnchors(const std::string& value) {
    static const OrderedMap<std::string_view, Rect> named{
        {"center", {{0.5, 0.5}, {0.5, 0.5}}}, {"top", {{0.5, 1}, {0.5, 1}}},     {"bottom", {{0.5, 0}, {0.5, 0}}},
        {"left", {{0, 0.5}, {0, 0.5}}},       {"right", {{1, 0.5}, {1, 0.5}}},   {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},      {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom-right", {{1, 0}, {1, 0}}},
        {"fill", {{0, 0}, {1, 1}}},           {"top-fill", {{0, 1}, {1, 1}}},    {"bottom-fill", {{0, 0}, {1, 0}}},
        {"left-fill", {{0, 0}, {0, 1}}},      {"right-fill", {{1, 0}, {1, 1}}},  {"fill-x", {{0, 0.5}, {1, 0.5}}},
        {"fill-y", {{0.5, 0}, {0.5, 1}}},
    };
    if (const Rect* anchors = named.Find(value)) return *anchors;

    // Two numbers are a point and four are the low corner, then the high one. So 0.5 and 1 give
    // the same as "top".
    const std::vector<float> n = ParseNumbers(value);
    if (n.size() == 2) return {{n[0], n[1]}, {n[0], n[1]}};
    if (n.size() != 4) ThrowBadValue(value, "an anchor");
    return {{n[0], n[1]}, {n[2], n[3]}};
}

struct HashOf {
    size_t operator()(const NodeValues& values) const { return values.Hash(); }
};

/// Equal values hash alike: -0 as 0.
uint32_t BitsOf(float value) {
    return value == 0 ? 0 : std::bit_cast<uint32_t>(value);
}

} // namespace

// Returns false when the attribute is not one of a node's values.
bool NodeValues::Set(std::string_view attribute, const std::string& value) {
    if (attribute == "active") return Read(isActive, value);
    if (attribute == "onTop") return Read(isOnTop, value);
    if (attribute == "blocking") return Read(isBlocking, value);
    // Kept apart from not being given, in which case `ApplyTo` leaves the node's mirroring alone.
    if (attribute == "mirrors") return Read(mirrors.emplace(), value);
    if (attribute == "scale") return Read(scale, value);
    if (attribute == "rotation") return Read(rotation, value);
    return SetPlace(attribute, value);
}

bool NodeValues::SetPlace(std::string_view attribute, const std::string& value) {
    if (attribute == "size") return Read(size, value);
    if (attribute == "width") return Read(size.x, value);
    if (attribute == "height") return Read(size.y, value);
    if (attribute == "pos") return Read(shift, value);
    if (attribute == "x") return Read(shift.x, value);
    if (attribute == "y") return Read(shift.y, value);
    if (attribute == "inset") return Read(inset, value);
    if (attribute == "pivot") return Read(pivot.emplace(), value);
    if (attribute != "anchor") return false;
    SetAnchor(value);
    return true;
}

// An anchor that stretches overrules a size from further down, such as a style's.
void NodeValues::SetAnchor(const std::string& value) {
    anchors = ParseAnchors(value);
    // After a size of 200 by 40, "top-fill" leaves 0 by 40: it stretches across and stays 40 high.
    // A size that is set later is kept, and stops the stretching on its axis.
    for (const int axis : {0, 1}) {
        if (anchors.min[axis] != anchors.max[axis]) size[axis] = 0;
    }
}

void NodeValues::ApplyTo(Node& node) const {
    const Vec2 low{inset.left, inset.bottom};
    const Vec2 high{inset.right, inset.top};
    const Vec2 middle = anchors.Center();
    Rect span = anchors;
    Vec2 ownPivot, position, sizeDelta;
    for (const int axis : {0, 1}) {
        // An axis stretches only if its anchors differ and it has no size. Otherwise a size of 0
        // means that it hugs its content.
        const bool stretches = span.min[axis] != span.max[axis] && size[axis] == 0;
        const bool isAtEdge = middle[axis] == 0 || middle[axis] == 1;
        // A node anchored at an edge of its parent has its pivot on that edge unless one is given,
        // so it lies inwards from there.
        ownPivot[axis] = pivot ? (*pivot)[axis] : isAtEdge ? middle[axis] : 0.5f;
        if (!stretches) span.min[axis] = span.max[axis] = middle[axis];
        node.layout.hugsContent[axis] = !stretches && size[axis] == 0;
        // Stretched with insets of 10 left and 30 right and a pivot of 0.5, the width is 40 less
        // than the parent's and the position is -10, which leaves just those margins. Unstretched
        // at the right edge, the position is -30.
        sizeDelta[axis] = stretches ? -low[axis] - high[axis] : size[axis];
        position[axis] = shift[axis] + Lerp(low[axis], -high[axis], stretches ? ownPivot[axis] : middle[axis]);
    }

    node.blocking = isBlocking;
    node.SetActive(isActive);
    node.SetDrawsOnTop(isOnTop);
    if (mirrors) node.SetMirrors(mirrors);
    node.SetAnchors(span.min, span.max);
    node.SetPivot(ownPivot);
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(sizeDelta);
    node.SetScale(scale);
    node.SetRotation(rotation);
}

const NodeValues& NodeValues::Kept() const {
    // Templates are also compiled to be checked on other threads, hence the lock.
    static std::mutex mutex;
    static auto* kept = new std::unordered_set<NodeValues, HashOf>;
    const std::lock_guard lock(mutex);
    // The reference stays valid, since the set is never destroyed, nothing is erased from it and
    // its elements do not move when it grows.
    return *kept->insert(*this).first;
}

size_t NodeValues::Hash() const {
    // The flags tell apart what the numbers below cannot: a missing pivot and one of 0, 0 both add
    // zeros, and `mirrors` has three states.
    size_t hash = (isActive ? 1 : 0) | (isOnTop ? 2 : 0) | (isBlocking ? 4 : 0) | (mirrors ? (*mirrors ? 8 : 16) : 0) |
                  (pivot ? 32 : 0);
    const Vec2 ownPivot = pivot.value_or(Vec2{});
    for (const float value :
         {anchors.min.x, anchors.min.y, anchors.max.x, anchors.max.y, ownPivot.x, ownPivot.y, size.x, size.y, shift.x,
          shift.y, inset.top, inset.right, inset.bottom, inset.left, scale.x, scale.y, rotation}) {
        // Each step multiplies before mixing in the next value, so the order counts and a swapped
        // width and height generally hash differently.
        hash = hash * 1000003 ^ BitsOf(value);
    }
    return hash;
}

} // namespace velmora
