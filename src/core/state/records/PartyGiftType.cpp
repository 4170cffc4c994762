/*
 * Reads a gift type, trying a number first and a name second; a number outside 0 to 7 becomes None
 * before the cast.
 */
#include "core/state/records/PartyGiftType.h"

#include "base/EnumNames.h"
#include "base/Strings.h"

namespace velmora {

PartyGiftType ParsePartyGiftType(const Json& value) {
    const std::string text = value.Text();
    if (const auto number = ParseInt(text)) {
        return *number >= 0 && *number <= 7 ? static_cast<PartyGiftType>(*number) : PartyGiftType::None;
    }
    return ParseEnum<PartyGiftType>(text).value_or(PartyGiftType::None);
}

} // namespace velmora
