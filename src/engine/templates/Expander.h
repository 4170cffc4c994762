#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/templates/Merge.h"

namespace velmora {

/// Turns a template into plain nodes and components, by working in its nested templates, styles, repeats,
/// conditions and theme values.
class Expander {
public:
    struct File;

    static Element Expand(const std::string& path);
    /// Drops the files that have been read.
    static void Forget();

private:
    /// The parsed file, read now if it is not kept. A file that only one expansion has read goes at its end: that is a
    /// template's own file, or a part that it alone nests, and its blueprint stays. One that a second expansion reads
    /// stays for the templates that may nest it later, so no file is parsed more than twice.
    std::shared_ptr<const Element> RootOf(const std::string& path, const Element& user);
    void CountAsReader(File& file);
    void LetGoOfUnshared();
    void MergeTemplates(Element& element, Arguments& arguments);

    void ExpandInto(std::vector<Element>& result, Element element);
    void ExpandOne(Element& element);
    void ExpandChildren(Element& element);
    void ApplyChanges(Element& element);

    /// The `Set` elements above the one being expanded that have not met their target yet, outermost first.
    std::vector<Element> changes;
    int depth = 0;
    /// The files that this expansion has read.
    std::vector<File*> read;
};

} // namespace velmora
