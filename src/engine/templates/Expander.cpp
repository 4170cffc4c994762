/*
 * Expands a template by wrapping its path in a `Use` element and working on that until only plain
 * elements are left. For each element, `ExpandOne` merges the templates it uses, then its styles,
 * then resolves theme values, and only then goes down to the children. `Set` elements wait on the
 * `changes` stack while the children beside them are expanded, and `ApplyChanges` gives them to
 * the first element whose name fits. Parsed files are shared between expansions in `files`, under
 * `filesMutex`, and each expansion lists those it has read so that it can let go of them at its
 * end.
 */
#include "engine/templates/Expander.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "base/Strings.h"
#include "engine/Assets.h"
#include "engine/templates/Theme.h"

namespace velmora {

/// A template file that expanding has read. Templates are read ahead on a thread of their own (`ReadAhead`), so the
/// files are shared under a lock; a parsed root is shared too, since another expansion may let go of it meanwhile.
struct Expander::File {
    // Null again once a sole reader has let go. The entry and its count stay, so the next
    // expansion to read the file makes it two readers and the root is then kept.
    std::shared_ptr<const Element> root;
    /// The expansions that have read it, counted once each.
    int readers = 0;
};

namespace {

constexpr int kDeepestNesting = 64;

std::mutex filesMutex;
/// Its nodes stay put until `Forget`, which comes when nothing is expanded.
std::map<std::string, Expander::File, std::less<>> files;

bool IsTrue(const std::string& value) {
    return !value.empty() && value != "false";
}

// Without an `if` the element is wanted, but with an empty one it is not. Any text besides "false"
// counts as true, even "0".
bool TakeCondition(Element& element) {
    const bool isWanted = !element.Has("if") || IsTrue(element.Take("if"));
    return !IsTrue(element.Take("unless")) && isWanted;
}

void MergeStyle(Element& element, const Element& style, Arguments& arguments) {
    const std::string_view tag = element.tag;
    // The style is the base, so the element's own attributes win. Merging returns the base with
    // its tag, hence the tag is put back.
    element = Merge(style, std::move(element), arguments);
    element.tag = tag;
}

// From the topmost style down, so that each one's own styles come to lie right under it.
void MergeStyles(Element& element, Arguments& arguments) {
    const std::string_view kind =
        element.IsAddition() ? element.tag.substr(Element::kAdditionPrefix.size()) : element.tag;
    // A stack of styles still to merge, the topmost at the back. With "a b", b is merged first; if
    // b has a style c of its own, that surfaces as the element's `style`, is pushed after a, and
    // so is merged before a.
    std::vector<std::string> names;
    for (int count = 0;; ++count) {
        const std::string written = element.Take("style");
        for (const std::string_view name : Words(written)) names.emplace_back(name);
        if (names.empty()) break;

        const Element* style = Theme::FindStyle(std::string(kind), names.back());
        if (!style) element.Fail(fmt::format("the theme has no style \"{}\" for {}", names.back(), kind));
        if (count > kDeepestNesting) element.Fail("its style is based on itself");
        names.pop_back();
        MergeStyle(element, *style, arguments);
    }
    // Merged last, so it gives only what neither the element nor a named style has set.
    const Element* defaults = element.IsAddition() ? nullptr : Theme::FindStyle(std::string(kind), "");
    if (defaults) MergeStyle(element, *defaults, arguments);
}

void ResolveThemeValues(Element& element) {
    for (auto& [name, attribute] : element.attributes) {
        // Most values name nothing of the theme, and are kept as they are without a copy.
        if (attribute.value.find('@') == std::string::npos) continue;
        try {
            attribute.value = Theme::Resolve(attribute.value);
        } catch (const std::invalid_argument& error) {
            // Names the place where the value was written, which may be in a style or another
            // template.
            throw TemplateError(attribute.source, name, error.what());
        }
    }
}

} // namespace

Element Expander::Expand(const std::string& path) {
    Element user{.tag = "Use", .source = Source(path + ".xml", 1)};
    user.Override("template", {path, user.source});
    Expander expander;
    try {
        // Merging gives the result its user's source, so this makes the expanded root point to the
        // root's own line. The first source serves when the file is not found.
        user.source = expander.RootOf(path, user)->source;
        expander.ExpandOne(user);
    } catch (...) {
        expander.LetGoOfUnshared();
        throw;
    }
    expander.LetGoOfUnshared();
    return user;
}

void Expander::Forget() {
    const std::lock_guard lock(filesMutex);
    files.clear();
}

std::shared_ptr<const Element> Expander::RootOf(const std::string& path, const Element& user) {
    {
        // The lock is not held while a file is read and parsed, so two threads may parse the same
        // one; the first to store its root wins.
        const std::lock_guard lock(filesMutex);
        if (const auto known = files.find(path); known != files.end() && known->second.root) {
            CountAsReader(known->second);
            return known->second.root;
        }
    }
    if (!Assets::Find(path + ".xml")) user.Fail(fmt::format("there is no template \"{}\"", path));
    auto root = std::make_shared<Element>(Element::Read(path + ".xml"));
    root->ShrinkToFit();
    const std::lock_guard lock(filesMutex);
    File& file = files[path];
    // The other thread may have read it meanwhile.
    if (!file.root) file.root = std::move(root);
    CountAsReader(file);
    return file.root;
}

// To be called with `filesMutex` held. The pointers in `read` rely on a map's entries not moving
// as others are added.
void Expander::CountAsReader(File& file) {
    if (std::ranges::find(read, &file) != read.end()) return;
    read.push_back(&file);
    ++file.readers;
}

void Expander::LetGoOfUnshared() {
    const std::lock_guard lock(filesMutex);
    for (File* file : read) {
        if (file->readers == 1) file->root.reset();
    }
}

void Expander::MergeTemplates(Element& element, Arguments& arguments) {
    for (int count = 0; element.tag == "Use"; ++count) {
        if (count > kDeepestNesting) element.Fail("uses itself");
        // A root may itself be a `Use`. The user's `template` has been taken by then, so the
        // root's own one shows through the merge and the loop goes on with it.
        const std::shared_ptr<const Element> root = RootOf(element.Take("template"), element);
        element = Merge(*root, std::move(element), arguments);
    }
}

void Expander::ExpandInto(std::vector<Element>& result, Element element) {
    if (element.Has("repeat")) {
        const auto count = ParseInt(element.Take("repeat"));
        if (!count) element.Fail("repeat takes a whole number");
        for (int index = 0; index < *count; ++index) {
            Element copy = element;
            // A repeat of 3 gives index 0 to 2 and number 1 to 3; zero or less gives nothing. This
            // also fills "{index}" in repeats written further down, before they run themselves.
            Substitute(copy, {{"index", std::to_string(index)}, {"number", std::to_string(index + 1)}});
            ExpandInto(result, std::move(copy));
        }
        return;
    }
    // Comes after the repeat, so that a change can name a single copy, and before the condition,
    // so that it can alter `if` or `unless`.
    ApplyChanges(element);
    if (!TakeCondition(element)) return;
    ExpandOne(element);
    result.push_back(std::move(element));
}

void Expander::ExpandOne(Element& element) {
    if (++depth > kDeepestNesting) element.Fail("holds itself");
    Arguments arguments;
    MergeTemplates(element, arguments);
    MergeStyles(element, arguments);
    // Merging takes `slot` off the pieces that it places, so one still here found no slot of that
    // name.
    if (element.Has("slot")) element.Fail(fmt::format("there is no slot \"{}\" for it", element.Get("slot")));
    ResolveThemeValues(element);
    ExpandChildren(element);
    --depth;
}

// Changes are pushed in reverse and applied from the back, so they work in written order. With T
// from the template and U from its user, the stack is U, T: T is applied first, then U overrides
// it.
void Expander::ExpandChildren(Element& element) {
    std::vector<Element> written = std::exchange(element.children, {});
    const size_t outerChanges = changes.size();
    // A user's changes come after its template's, and count as further out.
    std::copy_if(written.rbegin(), written.rend(), std::back_inserter(changes),
                 [](const Element& child) { return child.tag == "Set"; });

    for (Element& child : written) {
        if (child.tag != "Set") ExpandInto(element.children, std::move(child));
    }
    for (; changes.size() > outerChanges; changes.pop_back()) {
        const Element& change = changes.back();
        if (change.Has("target")) change.Fail(fmt::format("nothing here is named \"{}\"", change.Get("target")));
    }
}

void Expander::ApplyChanges(Element& element) {
    const std::string name = element.Get("name");
    if (name.empty()) return;
    // A change without its target counts as met, so it serves one element only and passes the
    // check in `ExpandChildren`.
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        const std::string target = change->Get("target");
        if (target == name) {
            change->Take("target");
            OverrideAttributes(element, *change);
            std::ranges::copy(change->children, std::back_inserter(element.children));
        } else if (target.starts_with(name + "/")) {
            // For "panel/title", the element named panel gets a copy aimed at "title" as its
            // child. If panel is a `Use`, merging puts that copy after the template's children, so
            // it reaches into the nested template.
            element.children.push_back(*change);
            element.children.back().Override("target", {target.substr(name.size() + 1), change->source});
            change->Take("target");
        }
    }
}

} // namespace velmora
