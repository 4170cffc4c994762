/*
 * Turns JSON text into a tree of `Json` values by way of Boost, writes such a tree back, and reads
 * typed values out of it. A scalar is kept as text beside its kind and is parsed only when a typed
 * reader asks for it; lists and objects lie behind a shared pointer. The `As` readers and `At`
 * throw `JsonError` when a value does not fit or is missing, while the `TryGet` readers turn to
 * their fallback.
 */
#include "base/Json.h"

#include <fmt/format.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <cfloat>
#include <cmath>

#include "base/Strings.h"

namespace velmora {
namespace {

// Text nested deeper than this fails to parse, which also bounds the recursion of `Convert`.
constexpr size_t kMaxDepth = 64;

Json Convert(const boost::json::value& value) {
    switch (value.kind()) {
        case boost::json::kind::null: return nullptr;
        case boost::json::kind::bool_: return value.get_bool();
        case boost::json::kind::int64: return value.get_int64();
        // Boost uses this kind for whole numbers too large for `int64_t`. As a double they keep
        // their size but may lose their last digits.
        case boost::json::kind::uint64: return static_cast<double>(value.get_uint64());
        case boost::json::kind::double_: return value.get_double();
        case boost::json::kind::string: return std::string(value.get_string());
        case boost::json::kind::array: {
            Json::List items;
            items.reserve(value.get_array().size());
            for (const auto& item : value.get_array()) items.push_back(Convert(item));
            return items;
        }
        case boost::json::kind::object: break;
    }
    Json::Object members;
    // Boost's object holds a key once, so no key comes here twice.
    for (const auto& member : value.get_object()) members.AppendNew(std::string(member.key()), Convert(member.value()));
    return members;
}

std::string Quoted(std::string_view text) {
    return boost::json::serialize(boost::json::string_view(text));
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseDouble(text);
    // Checked before the cast, since casting a double beyond float's range is undefined: "1e39"
    // gives nothing.
    if (!value || std::abs(*value) > FLT_MAX) return std::nullopt;
    return static_cast<float>(*value);
}

// The value is left out of the message, which is logged: it could be a token.
template <class T>
T Required(std::optional<T> value, std::string_view expected) {
    if (!value) throw JsonError(fmt::format("a value in an answer is not {}", expected));
    return *value;
}

} // namespace

Json::Json(std::nullptr_t) : kind(Kind::Null) {}
// The capital shows in `Text`, while `Serialize` puts it in lower case as JSON demands.
Json::Json(bool value) : Json(Kind::Bool, value ? "True" : "False") {}
Json::Json(int value) : Json(int64_t{value}) {}
Json::Json(int64_t value) : Json(Kind::Number, fmt::to_string(value)) {}
// JSON has no form for NaN or infinity, so they become null.
Json::Json(double value) : Json(std::isfinite(value) ? Json(Kind::Number, fmt::to_string(value)) : Json(nullptr)) {}
// Without this overload a string literal would turn into a bool, since the language prefers that
// conversion to making a `std::string`.
Json::Json(const char* text) : Json(Kind::String, text) {}
Json::Json(std::string text) : Json(Kind::String, std::move(text)) {}
Json::Json(List items) : kind(Kind::List), children(std::make_shared<List>(std::move(items))) {}
Json::Json(Object members) : kind(Kind::Object), children(std::make_shared<Object>(std::move(members))) {}

Json Json::Parse(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Boost's parser would refuse the mark as a syntax error.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    boost::json::error_code error;
    const boost::json::value value = boost::json::parse(text, error, {}, options);
    // Malformed text gives the same default value as a missing member, whereas the text "null"
    // gives a value of kind `Null`.
    return error ? Json() : Convert(value);
}

std::string Json::Serialize() const {
    std::vector<std::string> pieces;
    switch (kind) {
        // An absent value is written as null too, so that the list or object around it stays valid
        // JSON.
        case Kind::Absent:
        case Kind::Null: return "null";
        case Kind::Bool: return ToLower(text);
        case Kind::Number: return text;
        case Kind::String: return Quoted(text);
        case Kind::List:
            for (const Json& item : Items()) pieces.push_back(item.Serialize());
            return "[" + Join(pieces, ",") + "]";
        case Kind::Object: break;
    }
    for (const auto& [key, value] : Members()) pieces.push_back(Quoted(key) + ":" + value.Serialize());
    return "{" + Join(pieces, ",") + "}";
}

const Json& Json::operator[](std::string_view key) const {
    // One lasting value stands for all missing members, so a reference can be returned and lookups
    // can be chained: in `json["a"]["b"]` a missing "a" has no members, and "b" is absent in turn.
    // A reference to a found member points into this tree and must not outlive it.
    static const Json absent;
    const Json* member = Members().Find(key);
    return member ? *member : absent;
}

const Json::List& Json::Items() const {
    static const List none;
    // The pointer does not know its type, so `kind` decides the cast. The constructors set both
    // together, and any new one must do the same.
    return IsList() && children ? *static_cast<const List*>(children.get()) : none;
}

const Json::Object& Json::Members() const {
    static const Object none;
    return IsObject() && children ? *static_cast<const Object*>(children.get()) : none;
}

std::string Json::Text() const {
    // A string comes back without quotes or escapes, a list or an object as JSON.
    return IsList() || IsObject() ? Serialize() : text;
}

const Json& Json::At(std::string_view key) const {
    const Json& member = (*this)[key];
    if (member.IsAbsent()) throw JsonError(fmt::format("an answer lacks \"{}\"", key));
    return member;
}

const Json::List& Json::AsList() const {
    if (!IsList()) throw JsonError("a value in an answer is not a list");
    return Items();
}

const Json::Object& Json::AsObject() const {
    if (!IsObject()) throw JsonError("a value in an answer is not an object");
    return Members();
}

int Json::AsInt() const {
    // Goes by the text and not by the kind, so the number 12 and the string "12" read alike.
    return Required(ParseInt(text), "an integer");
}

int64_t Json::AsLong() const {
    return Required(ParseLong(text), "an integer");
}

float Json::AsFloat() const {
    return Required(ParseFloat(text), "a number");
}

double Json::AsDouble() const {
    return Required(ParseDouble(text), "a number");
}

bool Json::AsBool() const {
    return Required(ParseBool(text), "a boolean");
}

std::string Json::TryGetString(std::string_view key, std::string_view fallback) const {
    const Json& member = (*this)[key];
    return member.HasValue() ? member.Text() : std::string(fallback);
}

int Json::TryGetInt(std::string_view key, int fallback) const {
    // Text that does not parse gives the fallback just as a missing member does, so a caller
    // cannot tell the two apart.
    return ParseInt((*this)[key].text).value_or(fallback);
}

int64_t Json::TryGetLong(std::string_view key, int64_t fallback) const {
    return ParseLong((*this)[key].text).value_or(fallback);
}

float Json::TryGetFloat(std::string_view key, float fallback) const {
    return ParseFloat((*this)[key].text).value_or(fallback);
}

double Json::TryGetDouble(std::string_view key, double fallback) const {
    return ParseDouble((*this)[key].text).value_or(fallback);
}

DateTime Json::TryGetDateTime(std::string_view key, DateTime fallback) const {
    return TryGetDateTimeNullable(key).value_or(fallback);
}

std::optional<DateTime> Json::TryGetDateTimeNullable(std::string_view key) const {
    // Gives nothing for text that `ParseDateTime` cannot read, which `TryGetDateTime` replaces by
    // its fallback.
    return ParseDateTime((*this)[key].text);
}

bool Json::TryGetBool(std::string_view key, bool fallback) const {
    const Json& member = (*this)[key];
    // Only a missing member gives the fallback. One that is there but does not say "true", such as
    // 1 or "yes", reads as false even when the fallback is true. Case is ignored because a bool is
    // kept as "True".
    return member.IsAbsent() ? fallback : EqualsIgnoringCase(member.text, "true");
}

} // namespace velmora
