#pragma once

#include <string>
#include <vector>

#include "engine/templates/Merge.h"

namespace velmora {

/// Turns a template into plain nodes and components, by working in its nested templates, styles, repeats,
/// conditions and theme values.
class Expander {
public:
    static Element Expand(const std::string& path);
    /// Drops the files that have been read.
    static void Forget();

private:
    void ExpandInto(std::vector<Element>& result, Element element);
    void ExpandOne(Element& element);
    void ExpandChildren(Element& element);
    void ApplyChanges(Element& element);

    /// The `Set` elements above the one being expanded that have not met their target yet, outermost first.
    std::vector<Element> changes;
    int depth = 0;
};

} // namespace velmora
