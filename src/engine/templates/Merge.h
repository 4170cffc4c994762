#pragma once

#include <string>

#include "engine/templates/Element.h"

namespace velmora {

/// The values of parameters, by name.
using Arguments = OrderedMap<std::string, std::string>;

/// Replaces "{name}" in every value at and below `element`, and drops attributes that were only an empty parameter.
void Substitute(Element& element, const Arguments& arguments);

/// Puts `over`'s attributes on top of `element`'s. Lists of further components add up.
void OverrideAttributes(Element& element, const Element& over);

/// A template's root or a style, with the element that uses it on top: its parameters, attributes and slots filled.
/// `arguments` carries the parameters from one merge of an element to its next.
Element Merge(Element base, Element user, Arguments& arguments);

} // namespace velmora
