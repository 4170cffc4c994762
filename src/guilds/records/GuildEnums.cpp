/*
 * Converts roles and menu states between the enums and the text or numbers that stand for them.
 */
#include "guilds/records/GuildEnums.h"

#include "base/Strings.h"

namespace velmora {

std::string RoleName(MemberRole role) {
    switch (role) {
        case MemberRole::President: return "President";
        case MemberRole::VicePresident: return "VicePresident";
        case MemberRole::Member: return "Member";
        case MemberRole::Guest: return "Guest";
        case MemberRole::None: break;
    }
    return "";
}

MemberRole ParseRole(int number) {
    // The range check comes before the cast, so 4 gives Guest, while 0 and 5 give None.
    return number >= 1 && number <= 4 ? static_cast<MemberRole>(number) : MemberRole::None;
}

bool IsOfficer(MemberRole role) {
    return role == MemberRole::President || role == MemberRole::VicePresident;
}

GuildMenuState ParseMenuState(std::string_view text) {
    // Lowering the case first lets "INFO" and "Info" match the same name.
    const std::string name = ToLower(text);
    if (name == "info" || name == "1") return GuildMenuState::Info;
    if (name == "members" || name == "2") return GuildMenuState::Members;
    return GuildMenuState::Default;
}

} // namespace velmora
