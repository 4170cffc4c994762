#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Node.h"

namespace velmora {

/// One value of a node or of a component, keyed over a clip's time.
class ClipTrack {
public:
    /// Throws on a mistake.
    explicit ClipTrack(const Element& element);

    /// Writes the value for that time to the node, which is the one that `target` names.
    void Apply(Node& node, float time) const;

    /// A path below the animator's node; empty for that node itself.
    std::string target;

private:
    /// A number is kept in a colour's first channel, so that one blend serves both.
    struct Key {
        float time;
        Color value;
    };

    void ChooseProperty(const std::string& property);

    std::vector<Key> keys;
    Easing easing = Easing::Linear;
    bool isColor = false;
    bool isStepped = false;
    std::function<void(Node&, Color)> write;
};

} // namespace velmora
