/*
 * Fills one row of the club list from a record, which it also keeps as a copy in guildData.
 */
#include "guilds/join/SimpleGuildView.h"

#include "base/Strings.h"
#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(SimpleGuildView);

void SimpleGuildView::Populate(const SmallGuildData& data) {
    guildData = data;
    txtPosition->SetText(data.rank);
    txtGuildName->SetText(data.name);
    // The prestige comes as text; text that does not parse as a number is shown as 0.
    txtFame->SetText(Utilities::FormatNumbers(ParseInt(data.fame).value_or(0), true, false));
    txtLevel->SetText(data.level);
    txtCapacity->SetText(data.membersCount + "/" + data.membersCapacity);
    smallGuildLogoFitter->Show(
        GuildLogoData::FromText(data.logoBackground),
        GuildLogoData::FromText(data.logoForeground, data.logoForegroundLeft, data.logoForegroundTop));
}

} // namespace velmora
