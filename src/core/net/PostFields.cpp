/*
 * Collects form fields as text under unique names, and builds the bracketed names of records and
 * the numbered names of lists.
 */
#include "core/net/PostFields.h"

#include <fmt/format.h>

#include "base/Strings.h"

namespace velmora {

FieldValue::FieldValue(float value) : text(fmt::to_string(value)) {}

FieldValue::FieldValue(double value) : text(fmt::to_string(value)) {}

PostFields::PostFields(std::initializer_list<Field> initial) {
    // Going through Add, a name given twice keeps its last value.
    for (const Field& field : initial) Add(field.name, field.value);
}

PostFields& PostFields::Add(const std::string& name, FieldValue value) {
    fields[name] = std::move(value.text);
    return *this;
}

// List "items", index 2 and member "id" give "items[2][id]".
PostFields& PostFields::AddRecord(std::string_view list, const FieldValue& index, const PostFields& members) {
    for (const auto& [member, value] : members) Add(fmt::format("{}[{}][{}]", list, index.text, member), value);
    return *this;
}

std::string PostFields::NameAt(std::string_view name, int index) {
    return Replace(name, "{0}", std::to_string(index));
}

} // namespace velmora
