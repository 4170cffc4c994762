#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Dates.h"
#include "base/OrderedMap.h"

namespace velmora {

/// Thrown by a strict read of a value that is absent or malformed.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An immutable JSON value, cheap to copy, whose objects keep their members in order.
///
/// The server sends numbers and flags as texts as often as not, so every read goes by a value's text form.
/// `answer["a"]["b"]` never fails: what is not there is absent, which is neither null nor false.
class Json {
public:
    using List = std::vector<Json>;
    using Object = OrderedMap<std::string, Json>;

    /// The absent value.
    Json() = default;
    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(double value);
    Json(const char* text);
    Json(std::string text);
    Json(List items);
    Json(Object members);

    /// Absent when the text is not JSON, or nests deeper than any answer does.
    static Json Parse(std::string_view text);
    std::string Serialize() const;

    bool IsAbsent() const { return kind == Kind::Absent; }
    bool IsNull() const { return kind == Kind::Null; }
    /// Neither absent nor null.
    bool HasValue() const { return !IsAbsent() && !IsNull(); }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsString() const { return kind == Kind::String; }
    bool IsList() const { return kind == Kind::List; }
    bool IsObject() const { return kind == Kind::Object; }

    bool Has(std::string_view key) const { return !(*this)[key].IsAbsent(); }
    const Json& operator[](std::string_view key) const;
    /// A list's entries; none for any other value.
    const List& Items() const;
    /// An object's members; none for any other value.
    const Object& Members() const;
    /// The number of entries or members.
    size_t Size() const { return IsList() ? Items().size() : Members().size(); }

    /// Booleans read "True" and "False", null and absent "", lists and objects their JSON.
    std::string Text() const;

    // Strict reads, which throw `JsonError`.
    const Json& At(std::string_view key) const;
    const List& AsList() const;
    const Object& AsObject() const;
    int AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;

    // Reads of a member that give the fallback when it is absent, null or does not parse.
    std::string TryGetString(std::string_view key, std::string_view fallback = "") const;
    int TryGetInt(std::string_view key, int fallback = 0) const;
    int64_t TryGetLong(std::string_view key, int64_t fallback = 0) const;
    float TryGetFloat(std::string_view key, float fallback = 0) const;
    double TryGetDouble(std::string_view key, double fallback = 0) const;
    DateTime TryGetDateTime(std::string_view key, DateTime fallback = {}) const;
    std::optional<DateTime> TryGetDateTimeNullable(std::string_view key) const;
    /// True only for "true" in any case, so "1" is false. The fallback is for an absent member alone.
    bool TryGetBool(std::string_view key, bool fallback = false) const;

private:
    enum class Kind { Absent, Null, Bool, Number, String, List, Object };

    Json(Kind kind, std::string text) : kind(kind), text(std::move(text)) {}

    Kind kind = Kind::Absent;
    std::string text;
    std::shared_ptr<const void> children; // A List or an Object.
};

} // namespace velmora
