#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "engine/fields/PropertyTraits.h"

/// A reference to a node or component that the template must supply, by giving it this name.
#define PIECE(Type, name) ::velmora::Ref<Type> name = ::velmora::DeclarePiece(&name, #name, true)
/// A piece that a template may leave out.
#define OPTIONAL_PIECE(Type, name) ::velmora::Ref<Type> name = ::velmora::DeclarePiece(&name, #name, false)
/// All the nodes or components of this name, in the template's order; there may be none.
#define PIECES(Type, name) ::std::vector<::velmora::Ref<Type>> name = ::velmora::DeclarePiece(&name, #name, false)
/// A plain member that a template may set by an attribute of this name, and that a copy takes over.
/// The last argument is its default: `0.5f`, `"text"`, `{1, 1}` or `{}`.
#define PROPERTY(Type, name, ...) Type name = ::velmora::DeclareProperty<Type>(&name, #name, __VA_ARGS__)

namespace velmora {

struct Element;

/// What can be done with a piece without knowing its type.
struct PieceAccess {
    bool isList;
    bool (*accepts)(Tracked* target);
    /// Sets a single piece, or appends to a list.
    void (*add)(void* member, Tracked* target);
    std::vector<Tracked*> (*targets)(const void* member);
};

/// What can be done with a property without knowing its type.
struct PropertyAccess {
    const std::type_info& type;
    void (*assign)(void* member, const void* value);
    /// One of these two is set: a value is written as an attribute's text or as an element's children.
    std::shared_ptr<const void> (*parse)(std::string_view text) = nullptr;
    std::shared_ptr<const void> (*read)(const Element& element) = nullptr;
};

/// A piece or property of a kind of component.
struct Field {
    std::string_view name;
    /// From the start of the `Component`.
    ptrdiff_t offset = 0;
    const PieceAccess* piece = nullptr;
    const PropertyAccess* property = nullptr;
    bool isRequired = false;
};

namespace detail {

/// Set while the first instance of a kind is constructed, which is how its fields become known.
inline std::vector<Field>* recordedFields = nullptr;

void RecordField(const void* member, Field field);

template <class T>
inline constexpr PieceAccess kPiece{
    .isList = false,
    .accepts = [](Tracked* target) { return dynamic_cast<T*>(target) != nullptr; },
    .add = [](void* member, Tracked* target) { *static_cast<Ref<T>*>(member) = dynamic_cast<T*>(target); },
    .targets = [](const void* member) { return std::vector<Tracked*>{static_cast<const Ref<T>*>(member)->Get()}; },
};

template <class T>
inline constexpr PieceAccess kPieces{
    .isList = true,
    .accepts = kPiece<T>.accepts,
    .add = [](void* member,
              Tracked* target) { static_cast<std::vector<Ref<T>>*>(member)->emplace_back(dynamic_cast<T*>(target)); },
    .targets =
        [](const void* member) {
            std::vector<Tracked*> targets;
            for (const Ref<T>& piece : *static_cast<const std::vector<Ref<T>>*>(member)) targets.push_back(piece.Get());
            return targets;
        },
};

template <class T>
constexpr PropertyAccess AccessToProperty() {
    using Value = std::shared_ptr<const void>;
    PropertyAccess access{typeid(T),
                          [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }};
    if constexpr (requires { &PropertyTraits<T>::Read; }) {
        access.read = [](const Element& from) -> Value { return std::make_shared<T>(PropertyTraits<T>::Read(from)); };
    } else {
        access.parse = [](std::string_view text) -> Value {
            return std::make_shared<T>(PropertyTraits<T>::Parse(text));
        };
    }
    return access;
}

template <class T>
inline constexpr PropertyAccess kProperty = AccessToProperty<T>();

} // namespace detail

template <class T>
Ref<T> DeclarePiece(const Ref<T>* member, const char* name, bool isRequired) {
    if (detail::recordedFields) {
        detail::RecordField(member, {.name = name, .piece = &detail::kPiece<T>, .isRequired = isRequired});
    }
    return {};
}

template <class T>
std::vector<Ref<T>> DeclarePiece(const std::vector<Ref<T>>* member, const char* name, bool) {
    if (detail::recordedFields) detail::RecordField(member, {.name = name, .piece = &detail::kPieces<T>});
    return {};
}

template <class T>
T DeclareProperty(const T* member, const char* name, T initial) {
    if (detail::recordedFields) detail::RecordField(member, {.name = name, .property = &detail::kProperty<T>});
    return initial;
}

} // namespace velmora
