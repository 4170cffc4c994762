#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace velmora {

/// What a template says about a node's switches and place, besides its name and tag.
class NodeValues {
public:
    /// False for an attribute that is not one of these. Throws on a bad value.
    bool Set(std::string_view attribute, const std::string& value);
    void ApplyTo(Node& node) const;
    /// The one copy of these values that is kept for as long as the game runs. The blueprints, which stay, hold tens of
    /// thousands of nodes, and most of them have the same switches and place as many others: the rows of a list, the
    /// parts that templates nest, and the plain nodes that fill their parent.
    const NodeValues& Kept() const;

    bool IsActive() const { return isActive; }

    bool operator==(const NodeValues&) const = default;
    size_t Hash() const;

private:
    bool SetPlace(std::string_view attribute, const std::string& value);
    void SetAnchor(const std::string& value);

    bool isActive = true;
    bool isOnTop = false;
    bool isBlocking = false;
    std::optional<bool> mirrors;
    Rect anchors{{0, 0}, {1, 1}};
    std::optional<Vec2> pivot;
    Vec2 size;
    Vec2 shift;
    Insets inset;
    Vec2 scale{1, 1};
    float rotation = 0;
};

} // namespace velmora
