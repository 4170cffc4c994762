/*
 * Converts between stat types and server keys through the enum's names, so renaming a member
 * changes its key.
 */
#include "core/state/records/PopularityStat.h"

#include "base/EnumNames.h"

namespace velmora {

PopularityStat::Type PopularityStat::StringToType(std::string_view key) {
    return ParseEnum<Type>(key).value_or(Type::Unused);
}

std::string PopularityStat::KeyOf(Type type) {
    return ToLower(EnumName(type));
}

} // namespace velmora
