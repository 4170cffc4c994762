#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "guilds/talents/GuildTalentData.h"

namespace velmora {

/// The club's talents in the order the server first named them, and the one that runs now.
class TalentBook {
public:
    /// A list answer's talents replace the records of their ids. "active_talent" names the running one; false, or
    /// none, means that none runs any more, so the page offers activation again once a talent's time is up.
    void ReadList(const Json& answer);

    /// Makes a stored talent the running one with the given record's state (its texts stay); false for an id that
    /// is not stored.
    bool SetActive(const GuildTalentData& talent);

    const std::vector<GuildTalentData>& Talents() const { return talents; }
    const GuildTalentData* Find(const std::string& talentId) const;
    /// The running talent, or none.
    const GuildTalentData* Active() const { return Find(currentActiveTalent); }

    /// Activation is offered on a talent while none runs and it has no time left; only her rank may press it.
    bool ShowsActivate(const GuildTalentData& talent) const;

    /// The position of a talent's icon: its id less one, or the first when there is no such icon.
    static size_t IconIndex(const std::string& talentId, size_t iconCount);

private:
    GuildTalentData* FindStored(const std::string& talentId);

    std::vector<GuildTalentData> talents;
    std::string currentActiveTalent;
};

} // namespace velmora
