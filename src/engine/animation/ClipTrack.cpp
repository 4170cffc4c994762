/*
 * Parses a track's keys and, on each Apply, works out the value for the given time and writes it
 * to a node. The constructor settles the property first, since that decides whether the keys are
 * read as numbers or colours. It also builds the function that does the writing, which hides
 * whether a node's setter or a component's field receives the value.
 */
#include "engine/animation/ClipTrack.h"

#include "engine/scene/Component.h"
#include "engine/templates/Element.h"

namespace velmora {
namespace {

using NodeSetter = void (*)(Node&, float);

// Setters for one half of a pair read the other half back from the node, so that tracks for x and
// y can run together.
const OrderedMap<std::string_view, NodeSetter> kNodeSetters{
    {"x", [](Node& node, float x) { node.SetAnchoredPosition({x, node.AnchoredPosition().y}); }},
    {"y", [](Node& node, float y) { node.SetAnchoredPosition({node.AnchoredPosition().x, y}); }},
    {"width", [](Node& node, float width) { node.SetWidth(width); }},
    {"height", [](Node& node, float height) { node.SetHeight(height); }},
    {"scale", [](Node& node, float both) { node.SetScale(both); }},
    {"scaleX", [](Node& node, float x) { node.SetScale({x, node.Scale().y}); }},
    {"scaleY", [](Node& node, float y) { node.SetScale({node.Scale().x, y}); }},
    {"rotation", [](Node& node, float degrees) { node.SetRotation(degrees); }},
    {"tiltX", [](Node& node, float degrees) { node.SetTilt({degrees, node.Tilt().y}); }},
    {"tiltY", [](Node& node, float degrees) { node.SetTilt({node.Tilt().x, degrees}); }},
    {"active", [](Node& node, float value) { node.SetActive(value != 0); }},
};

template <class T>
void WriteProperty(Node& node, const ComponentType& type, const Field& field, T value) {
    for (const auto& component : node.Components()) {
        // Only the first component of this type is written.
        if (&component->Type() != &type) continue;
        T& member = *static_cast<T*>(component->Address(field));
        // A value that stays the same does not notify the component.
        if (std::exchange(member, value) != value) component->OnPropertyChanged();
        return;
    }
    throw std::logic_error("a clip moves a " + std::string(type.Name()) + " that is not on " + node.Path());
}

} // namespace

ClipTrack::ClipTrack(const Element& element) : target(element.Get("target")) {
    ChooseProperty(element.Get("property"));
    if (element.Has("ease")) easing = PropertyTraits<Easing>::Parse(element.Get("ease"));

    const std::string written = element.Get("keys");
    for (const std::string_view key : Words(written)) {
        const std::vector<std::string> halves = Split(key, ":");
        if (halves.size() != 2) ThrowBadValue(key, "time:value");
        keys.push_back({PropertyTraits<float>::Parse(halves[0]), isColor
                                                                     ? PropertyTraits<Color>::Parse(halves[1])
                                                                     : Color{PropertyTraits<float>::Parse(halves[1])}});
    }
    if (keys.empty()) ThrowBadValue(written, "a list of keys");
    std::ranges::stable_sort(keys, {}, &Key::time);
}

void ClipTrack::ChooseProperty(const std::string& property) {
    if (const NodeSetter* set = kNodeSetters.Find(property)) {
        // Blended from 0 to 1, active would be nonzero just after the first key; stepped, it stays
        // 0 until the second is reached.
        isStepped = property == "active";
        write = [set = *set](Node& node, Color value) { set(node, value.r); };
        return;
    }

    const std::vector<std::string> halves = Split(property, ".");
    ComponentType* type = ComponentType::Named(halves.front());
    const Field* field = type ? type->FindField(halves.back()) : nullptr;
    // An unknown type or field, or a field without a property, counts as void and so ends in the
    // error below.
    const std::type_info& kind = field && field->property ? field->property->type : typeid(void);
    isColor = kind == typeid(Color);
    if (!isColor && kind != typeid(float)) ThrowBadValue(property, "something that a clip can move");
    // Captures copies and not this, because tracks may be moved as their clip's vector grows.
    write = [type, field, isColor = isColor](Node& node, Color value) {
        isColor ? WriteProperty(node, *type, *field, value) : WriteProperty(node, *type, *field, value.r);
    };
}

void ClipTrack::Apply(Node& node, float time) const {
    // The next key lies strictly after the time, so of several keys at one time the last wins, and
    // the span blended over is never zero. Linear keys 0:0 and 1:10 give 2.5 at 0.25.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return write(node, next->value);
    const Key& last = next[-1];
    if (next == keys.end() || isStepped) return write(node, last.value);
    write(node, Lerp(last.value, next->value, Ease(easing, InverseLerp(last.time, next->time, time))));
}

} // namespace velmora
