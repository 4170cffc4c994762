#include "account/settings/SettingsData.h"

namespace velmora {

SettingsData SettingsData::Parse(const Json& answer) {
    return {
        .info = answer.TryGetString("info"),
        .hasAvatar = answer.TryGetBool("hasAvatar"),
        .avatarUrl = answer.TryGetString("avatar"),
        .changeNamePrice = answer.TryGetInt("change_name_cost"),
        .subscribedToMarketingMaterials = answer.TryGetString("confirmed_marketing_emails") == "1",
    };
}

} // namespace velmora
