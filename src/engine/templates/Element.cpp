/*
 * Turns an asset's XML into a tree of `Element`s and supplies the attribute operations that
 * merging and expanding are built on. `Element::Read` loads the text and hands it to an
 * `ElementReader`, which converts the parsed document depth first while counting lines. Tags,
 * attribute names and file names go through `KeptName`, so the tree can hold views of them after
 * the document is gone. Mistakes are thrown as `TemplateError`, with the file, line and name in
 * the message.
 */
#include "engine/templates/Element.h"

#include <fmt/format.h>

#include <mutex>
#include <set>

#include <pugixml.hpp>

#include "base/Strings.h"
#include "engine/Assets.h"

namespace velmora {
namespace {

class ElementReader {
public:
    // Keeps a reference to the text, which must outlive the reader.
    ElementReader(const std::string& file, const std::string& text) : origin(file, 1), text(text) {}

    Element Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
        if (!result) throw TemplateError(SourceAt(result.offset), "XML", result.description());
        return Convert(document.document_element());
    }

private:
    // Elements are met in the file's order, so the count of lines only ever goes on.
    Source SourceAt(ptrdiff_t offset) {
        // A failed parse asks before any element is converted, so the count then runs from the
        // start of the text.
        for (; position < offset && position < std::ssize(text); ++position) origin.line += text[position] == '\n';
        return origin;
    }

    Element Convert(pugi::xml_node xml) {
        Element element{.tag = KeptName(xml.name()), .source = SourceAt(xml.offset_debug())};
        for (const pugi::xml_attribute attribute : xml.attributes()) {
            if (element.Has(attribute.name())) element.Fail(fmt::format("has {} twice", attribute.name()));
            // An attribute takes its element's line, even when it is written on a later one.
            element.attributes.AppendNew(KeptName(attribute.name()), {attribute.value(), element.source});
        }
        for (const pugi::xml_node child : xml.children()) {
            if (child.type() != pugi::node_element) element.Fail(fmt::format("stray text \"{}\"", Trim(child.value())));
            element.children.push_back(Convert(child));
        }
        return element;
    }

    Source origin;
    const std::string& text;
    ptrdiff_t position = 0;
};

} // namespace

// Templates are also read on a thread of their own, hence the lock.
std::string_view KeptName(std::string_view name) {
    static std::mutex mutex;
    // The views handed out stay valid because a set does not move its strings as it grows, and
    // this one is never destroyed.
    static auto* names = new std::set<std::string, std::less<>>;
    const std::lock_guard lock(mutex);
    auto known = names->find(name);
    if (known == names->end()) known = names->emplace(name).first;
    return *known;
}

Source::Source(std::string_view name, int line) : file(KeptName(name)), line(line) {}

TemplateError::TemplateError(const Source& source, std::string_view name, std::string_view problem)
    : runtime_error(fmt::format("{}:{}: {}: {}", source.file, source.line, name, problem)) {}

Element Element::Read(const std::string& file) {
    const auto text = Assets::Read(file);
    if (!text) throw TemplateError(Source(file), "file", "cannot be read");
    return ElementReader(file, *text).Read();
}

std::string Element::Get(std::string_view name) const {
    const Attribute* attribute = attributes.Find(name);
    return attribute ? attribute->value : "";
}

std::string Element::Take(std::string_view name) {
    std::string value = Get(name);
    attributes.erase(name);
    return value;
}

// `attribute` must not be this element's own entry of that name, which is erased before the new
// one is copied in.
void Element::Override(std::string_view name, const Attribute& attribute) {
    attributes.erase(name);
    attributes.AppendNew(name, attribute);
}

void Element::ShrinkToFit() {
    attributes.ShrinkToFit();
    children.shrink_to_fit();
    for (Element& child : children) child.ShrinkToFit();
}

void Element::Fail(std::string_view problem) const {
    // The view of the temporary name lasts until the throw expression ends, and the message has
    // been formatted by then.
    throw TemplateError(source, Has("name") ? Get("name") : tag, problem);
}

} // namespace velmora
