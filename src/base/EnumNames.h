#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "base/Strings.h"

namespace velmora {
namespace detail {

// The compiler spells out "[Value = velmora::Side::Left]" for a member and "[Value = (velmora::Side)7]" for a gap.
template <auto Value>
constexpr std::string_view MemberName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(":) ") + 1);
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? "" : name;
}

inline constexpr int kNamedMembers = 32;

template <class Enum>
inline constexpr auto kMemberNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{MemberName<static_cast<Enum>(Values)>()...};
}(std::make_integer_sequence<int, kNamedMembers>{});

} // namespace detail

/// The name of a member (0 to 31) of an `enum class`; empty for any other value.
template <class Enum>
std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < detail::kNamedMembers ? detail::kMemberNames<Enum>[index] : "";
}

/// The member of that name, in any case.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (int value = 0; !name.empty() && value < detail::kNamedMembers; ++value) {
        if (EqualsIgnoringCase(detail::kMemberNames<Enum>[value], name)) return static_cast<Enum>(value);
    }
    return std::nullopt;
}

} // namespace velmora
