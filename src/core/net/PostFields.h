#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/OrderedMap.h"

namespace velmora {

/// A field's value as it goes over the wire. A `bool` is "True" or "False"; pass `int{flag}` for "1" or "0".
struct FieldValue {
    FieldValue(std::string value) : text(std::move(value)) {}
    FieldValue(std::string_view value) : text(value) {}
    FieldValue(const char* value) : text(value) {}
    FieldValue(float value);
    FieldValue(double value);
    FieldValue(std::same_as<bool> auto value) : text(value ? "True" : "False") {}

    /// Whole numbers, and enumerations by their number.
    template <class Number>
        requires((std::integral<Number> && !std::same_as<Number, bool>) || std::is_enum_v<Number>)
    FieldValue(Number value) : text(std::to_string(static_cast<int64_t>(value))) {}

    std::string text;
};

/// The form fields of one request, in order: `{{"pet_id", petId}, {"count", 3}}`.
class PostFields {
public:
    struct Field {
        std::string name;
        FieldValue value;
    };

    PostFields() = default;
    PostFields(std::initializer_list<Field> initial);

    /// A name that is there already takes the new value.
    PostFields& Add(const std::string& name, FieldValue value);

    /// Adds "list[index][member]" for each member.
    PostFields& AddRecord(std::string_view list, const FieldValue& index, const PostFields& members);

    /// Adds a field for each value, with its position in place of the "{0}" of `name`: "ladiesIds[{0}]=".
    PostFields& AddList(std::string_view name, const auto& values) {
        int index = 0;
        for (const auto& value : values) Add(NameAt(name, index++), value);
        return *this;
    }

    bool empty() const { return fields.empty(); }
    auto begin() const { return fields.begin(); }
    auto end() const { return fields.end(); }

private:
    static std::string NameAt(std::string_view name, int index);

    OrderedMap<std::string, std::string> fields;
};

} // namespace velmora
