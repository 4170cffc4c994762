#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "core/state/records/GuildLogoData.h"

namespace velmora {

/// One row of any ranking list, a lady's or a club's; also the player's own row.
struct PlayerRankingData {
    /// The key of the list that the row came from ("1", "2", "4", "clubs", "player"): it picks the row's icon and
    /// progress number.
    std::string type;
    std::string ladyId;
    std::string ladyName;
    int ladyLevel = 0;
    int experience = 0;
    int64_t ladyDuelsWon = 0;
    int rating = 0;
    std::string avatarUrl;
    std::string ladyImgUrl;
    int ladyRankingPosition = 0; ///< 0 or less: not ranked.

    bool hasGuild = false;
    std::string guildId;
    std::string guildName;
    /// The club's name as the server wrote it, which an application names the club by.
    std::string guildNameAsReceived;
    int guildLevel = 0;
    int guildMembers = 0;
    int guildMaxMembers = 0;
    int ladyGuildPosition = 0; ///< A club row's running number.
    int guildPrestige = 0;
    GuildLogoData guildForeground; ///< The small part of the logo.
    GuildLogoData guildBackground; ///< The big part.

    /// A row of the league and podium lists, and of the last winners.
    static PlayerRankingData ParseLady(const Json& row, const std::string& type);
    /// A row of the club ranking.
    static PlayerRankingData ParseClub(const Json& row);
    /// A row of the experience ranking, whose keys are written otherwise.
    static PlayerRankingData ParseExperience(const Json& row);

    /// The rows of a list; anything but a list gives none.
    template <class Parse>
    static std::vector<PlayerRankingData> ParseList(const Json& list, Parse parse) {
        std::vector<PlayerRankingData> rows;
        if (!list.IsList()) return rows;
        for (const Json& row : list.Items())
            if (row.IsObject()) rows.push_back(parse(row));
        return rows;
    }

    /// Her own row shows her as she is now, not as the ranking last counted her.
    void UpdateOwnLadyWithProfileData();

    bool IsClub() const { return type == "clubs"; }
    /// What a list finds the row by: the club's id in the club ranking, else the lady's.
    const std::string& RowId() const { return IsClub() ? guildId : ladyId; }
    /// The player's own lady, or her own club in the club ranking.
    bool IsOwn() const;

private:
    void ReadLogo(const Json& logo);
    /// Where a lady's row names her club: the league lists and the experience list spell the keys apart.
    struct ClubKeys {
        const char* id;
        const char* name;
        const char* logo;
    };
    void ReadLadysClub(const Json& row, const ClubKeys& keys);
};

} // namespace velmora
