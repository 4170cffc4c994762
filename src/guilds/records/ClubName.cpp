/*
 * Compares a name's UTF-16 length with the minimum; exactly three passes.
 */
#include "guilds/records/ClubName.h"

#include "base/Unicode.h"

namespace velmora {

bool IsLongEnoughClubName(std::string_view name) {
    return Utf16Length(name) >= kShortestClubName;
}

} // namespace velmora
