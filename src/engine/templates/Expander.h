#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/templates/Merge.h"

namespace velmora {

/// Turns a template into plain nodes and components, by working in its nested templates, styles, repeats,
/// conditions and theme values.
class Expander {
public:
    /// Reads each file that it needs once. It keeps none of them: read, they take five times the room of their text,
    /// and reading one again takes some microseconds.
    static Element Expand(const std::string& path);

private:
    const Element& RootOf(const std::string& path, const Element& user);
    void MergeTemplates(Element& element, Arguments& arguments);
    void ExpandInto(std::vector<Element>& result, Element element);
    void ExpandOne(Element& element);
    void ExpandChildren(Element& element);
    void ApplyChanges(Element& element);

    /// The `Set` elements above the one being expanded that have not met their target yet, outermost first.
    std::vector<Element> changes;
    int depth = 0;
    std::map<std::string, Element, std::less<>> files;
};

} // namespace velmora
