#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace velmora {

/// What a script means by `cart/itemCell[2]/"Buy"`.
class Target {
public:
    explicit Target(std::string written);

    /// The nodes on screen that it names, in the tree's order.
    std::vector<Node*> OnScreen() const;
    /// With those that could be scrolled into view.
    std::vector<Node*> InReach() const;
    /// Why there are none on screen.
    std::string ExplainAbsence() const;

    const std::string written;

private:
    struct Step {
        bool Names(const Node& node) const;

        std::string written;
        std::string word;
        bool isText = false;
        std::optional<size_t> index;
    };

    static Step ReadStep(const std::string& written);
    std::vector<Node*> Follow(size_t stepCount) const;

    std::vector<Step> steps;
};

/// Whether a text is the pattern, in which "*" stands for any run of characters.
bool FitsPattern(const std::string& text, const std::string& pattern);

} // namespace velmora
