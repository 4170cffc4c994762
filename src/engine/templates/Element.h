#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"

namespace velmora {

/// The text kept once, for good, of a tag, an attribute's name or a file's name: templates use few of them, many
/// times over, and the many copies that expanding makes then copy no text. It ends in a null, as a string does.
std::string_view KeptName(std::string_view name);

/// Where something was written.
struct Source {
    Source() = default;
    /// Each file's name is kept once, for good, so that the many copies that expanding makes copy no text.
    explicit Source(std::string_view file, int line = 0);

    std::string_view file;
    int line = 0;
};

/// A mistake in a template or in the theme.
struct TemplateError : std::runtime_error {
    TemplateError(const Source& source, std::string_view name, std::string_view problem);
};

/// An XML element that remembers where each of its parts came from.
struct Element {
    struct Attribute {
        std::string value;
        Source source;
    };

    /// The root of an asset file; throws when the file is missing or not XML.
    static Element Read(const std::string& file);

    bool Has(std::string_view name) const { return attributes.contains(name); }
    /// Empty when there is no such attribute.
    std::string Get(std::string_view name) const;
    /// The same, and removes the attribute.
    std::string Take(std::string_view name);
    /// Puts the attribute last, since of two that overlap the later one wins. The name is kept as it is, so it must be
    /// a kept name or a literal.
    void Override(std::string_view name, const Attribute& attribute);
    /// Lets go of the room that its lists, and those below it, took and do not use, for a tree that is kept.
    void ShrinkToFit();
    /// Whether it adds a component to its parent instead of being a node.
    bool IsAddition() const { return tag.starts_with(kAdditionPrefix); }

    [[noreturn]] void Fail(std::string_view problem) const;

    static constexpr std::string_view kAdditionPrefix = "Add.";

    /// Kept names (`KeptName`), as are those of the attributes.
    std::string_view tag;
    Source source;
    OrderedMap<std::string_view, Attribute> attributes;
    std::vector<Element> children;
};

} // namespace velmora
