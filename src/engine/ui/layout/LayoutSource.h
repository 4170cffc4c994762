#pragma once

namespace velmora {

class Node;

enum class Axis { Horizontal, Vertical };

/// Of that axis in a `Vec2`.
constexpr int Index(Axis axis) {
    return static_cast<int>(axis);
}

/// The room that something asks for along one axis; a negative figure leaves the answer to others.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    /// Its weight when spare room is shared out. With 0 it is not stretched across a row or column either.
    float flexible = -1;
};

/// A component that can tell layout groups and fitters how large its node would like to be.
class LayoutSource {
public:
    /// Widths are settled before heights are asked for, so a height may depend on the node's present width.
    virtual LayoutSize Measure(Axis axis) = 0;

protected:
    ~LayoutSource() = default;
};

/// Has the layout that depends on this node redone before the next drawing. Cheap where none does.
void InvalidateLayout(Node& node);

} // namespace velmora
