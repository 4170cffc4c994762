#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/ScrollView.h"
#include "guilds/records/GuildData.h"
#include "guilds/records/GuildLogData.h"
#include "ui_kit/pictures/SmallGuildLogoFitter.h"

namespace velmora {

class Group;

/// How much the header shows at a place of the scene's sideways scroll, and whether it takes taps.
struct HeaderVisibility {
    float alpha = 1;
    bool reacts = true;

    static HeaderVisibility At(float scrollPosition);
};

/// The club scene's header: name, level, members over capacity, prestige and logo, and below it the latest line
/// of the club log. It fades away towards the ends of the scene's scroll.
class InfoPanelView : public Component {
public:
    void BindData(GuildData& guildData);
    void RefreshData();
    void BindGuildLogoData(const GuildLogoData& bigLogoData, const GuildLogoData& smallLogoData);
    void OnScrollChange();
    /// The log's subheader: its button works once the log holds a line.
    void EnableSubheader();
    void ShowLatestLog(const GuildLogData& latest);

    PIECE(Label, guildName);
    PIECE(Label, guildLevel);
    PIECE(Label, guildMembersCount);
    PIECE(Label, guildFame);
    PIECE(SmallGuildLogoFitter, smallGuildLogoFitter);
    PIECE(Label, subheaderLog);
    PIECE(Button, btnSubheader);
    PIECE(Button, btnHeader);
    OPTIONAL_PIECE(ScrollView, scroll);

private:
    void OnCreate() override;
    static std::string Stamp(const GuildLogData& latest);

    PIECE(Group, canvasGroup);
    GuildData* guildData = nullptr;
};

} // namespace velmora
