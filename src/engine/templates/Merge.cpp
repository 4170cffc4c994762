/*
 * Lays one element over another: a template's root or a style is the base, and the element using
 * it goes on top. `Merge` first settles the base's parameters, then overrides attributes, then
 * moves the user's children into the base's slots and appends those left over. The order matters,
 * since an attribute that fills a parameter must be taken from the user before the rest are copied
 * onto the base.
 */
#include "engine/templates/Merge.h"

#include "base/Strings.h"

namespace velmora {
namespace {

using Elements = std::vector<Element>;

// Both the elements taken and those left keep their order.
Elements TakeOut(Elements& elements, const auto& matches) {
    const auto taken = std::stable_partition(elements.begin(), elements.end(), std::not_fn(matches));
    Elements result(std::make_move_iterator(taken), std::make_move_iterator(elements.end()));
    elements.erase(taken, elements.end());
    return result;
}

void Append(Elements& to, Elements from) {
    std::ranges::move(from, std::back_inserter(to));
}

void ApplyParameters(Element& base, Element& user, Arguments& arguments) {
    for (Element& parameter : TakeOut(base.children, [](const Element& child) { return child.tag == "Param"; })) {
        // Lets a default refer to parameters declared before it. The user's value comes first,
        // then one carried over from an earlier merge, then the default.
        Substitute(parameter, arguments);
        const std::string name = parameter.Get("name");
        if (user.Has(name)) {
            arguments[name] = user.Take(name);
        } else if (!arguments.contains(name)) {
            arguments[name] = parameter.Get("default");
        }
    }
    Substitute(base, arguments);
}

/// Moves what belongs in the slots below `holder` out of `content`.
void FillSlots(Element& holder, Elements& content) {
    // Slots further down are filled first, and the first slot of a name takes all its pieces.
    // Pieces without a `slot` go to a slot without a name, as both read as empty.
    Elements children;
    for (Element& child : holder.children) {
        FillSlots(child, content);
        if (child.tag != "Slot") {
            children.push_back(std::move(child));
            continue;
        }
        Elements filling = TakeOut(content, [&](const Element& piece) {
            return piece.Get("slot") == child.Get("name") && !piece.IsAddition() && piece.tag != "Set";
        });
        if (filling.empty()) filling = std::move(child.children);
        for (Element& piece : filling) {
            piece.Take("slot");
            // A slot that has a `slot` itself passes its pieces on to that slot of the element
            // around it.
            if (child.Has("slot")) piece.Override("slot", child.attributes.at("slot"));
        }
        Append(children, std::move(filling));
    }
    holder.children = std::move(children);
}

} // namespace

void Substitute(Element& element, const Arguments& arguments) {
    std::vector<std::string_view> emptied;
    for (auto& [name, attribute] : element.attributes) {
        if (!Contains(attribute.value, "{")) continue;
        for (const auto& [parameter, value] : arguments) {
            attribute.value = Replace(attribute.value, "{" + parameter + "}", value);
        }
        // An empty `if` must stay, since a missing one would mean that the element is wanted.
        if (attribute.value.empty() && name != "if") emptied.push_back(name);
    }
    for (const std::string_view name : emptied) element.attributes.erase(name);
    for (Element& child : element.children) Substitute(child, arguments);
}

void OverrideAttributes(Element& element, const Element& over) {
    for (auto [name, attribute] : over.attributes) {
        // "A" under "B" gives "A B".
        if (name == "with") attribute.value = element.Get(name) + " " + attribute.value;
        element.Override(name, attribute);
    }
}

Element Merge(Element base, Element user, Arguments& arguments) {
    ApplyParameters(base, user, arguments);
    OverrideAttributes(base, user);
    FillSlots(base, user.children);
    Append(base.children, std::move(user.children));
    base.source = user.source;
    return base;
}

} // namespace velmora
