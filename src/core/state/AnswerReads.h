#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"
#include "core/text/Utilities.h"

namespace velmora {

// Each sets a field from a member that is there, throws when that is malformed, and otherwise leaves the field alone.

inline void ReadIfPresent(const Json& record, std::string_view key, std::string& field) {
    if (record.Has(key)) field = record[key].Text();
}

inline void ReadIfPresent(const Json& record, std::string_view key, int& field) {
    if (record.Has(key)) field = record[key].AsInt();
}

inline void ReadIfPresent(const Json& record, std::string_view key, float& field) {
    if (record.Has(key)) field = record[key].AsFloat();
}

inline void ReadIfPresent(const Json& record, std::string_view key, bool& field) {
    if (record.Has(key)) field = record[key].AsBool();
}

/// What a player wrote (a name, a title), with the entities that the server stores it with undone. Such a text is
/// decoded here, once, as it is read, and shown as it stands.
inline std::string PlayerText(const Json& value) {
    return Utilities::HtmlDecode(value.Text());
}

inline void ReadPlayerTextIfPresent(const Json& record, std::string_view key, std::string& field) {
    if (record.Has(key)) field = PlayerText(record[key]);
}

/// A member that must be there, and must be an object.
inline const Json& ObjectAt(const Json& record, std::string_view key) {
    record.At(key).AsObject();
    return record[key];
}

} // namespace velmora
