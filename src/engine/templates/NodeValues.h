#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace velmora {

/// What a template says about a node itself: its name, its switches and its place.
class NodeValues {
public:
    /// False for an attribute that is not a node's. Throws on a bad value.
    bool Set(std::string_view attribute, const std::string& value);
    void ApplyTo(Node& node) const;

    /// Kept names (`KeptName`), as the tag is.
    std::string_view name;

private:
    bool SetPlace(std::string_view attribute, const std::string& value);
    void SetAnchor(const std::string& value);

    std::string_view tag;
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
