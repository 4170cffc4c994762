/*
 * Keeps the talent records and the id of the running one. The running talent is stored as an id
 * and looked up on each call, so it stays right when the list grows. Pointers from Find and
 * Active, in contrast, last only until ReadList adds a talent.
 */
#include "guilds/talents/TalentBook.h"

#include <algorithm>
#include <charconv>

namespace velmora {

// Merges rather than rebuilds: a known id is overwritten in place, a new one goes to the end. With
// 1 and 2 stored, an answer naming 2 and 3 leaves the order 1, 2, 3, and talent 1 stays as it was.
void TalentBook::ReadList(const Json& answer) {
    for (const Json& record : answer["talents"].Items()) {
        auto talent = GuildTalentData::Parse(record);
        if (!talent) continue;
        if (GuildTalentData* stored = FindStored(talent->talentId))
            *stored = *talent;
        else
            talents.push_back(*talent);
    }
    const Json& active = answer["active_talent"];
    // An id that is not stored counts as none running, so a set id can be found in the list.
    currentActiveTalent = active.IsObject() && FindStored(active["talent"].Text()) ? active["talent"].Text() : "";
}

bool TalentBook::SetActive(const GuildTalentData& talent) {
    GuildTalentData* stored = FindStored(talent.talentId);
    if (!stored) return false;
    // Only state and prices are copied, because the given record may come from ParseActive, which
    // fills no texts.
    stored->status = talent.status;
    stored->startedOn = talent.startedOn;
    stored->secondsLeft = talent.secondsLeft;
    stored->secondsDuration = talent.secondsDuration;
    stored->priceDollars = talent.priceDollars;
    stored->priceEmeralds = talent.priceEmeralds;
    stored->priceDiamonds = talent.priceDiamonds;
    stored->priceDollarsNext = talent.priceDollarsNext;
    stored->priceEmeraldsNext = talent.priceEmeraldsNext;
    stored->priceDiamondsNext = talent.priceDiamondsNext;
    currentActiveTalent = talent.talentId;
    return true;
}

const GuildTalentData* TalentBook::Find(const std::string& talentId) const {
    // The empty id stands for no running talent, so it must match no record.
    if (talentId.empty()) return nullptr;
    const auto found = std::find_if(talents.begin(), talents.end(),
                                    [&](const GuildTalentData& talent) { return talent.talentId == talentId; });
    return found == talents.end() ? nullptr : &*found;
}

GuildTalentData* TalentBook::FindStored(const std::string& talentId) {
    return const_cast<GuildTalentData*>(Find(talentId));
}

bool TalentBook::ShowsActivate(const GuildTalentData& talent) const {
    return !Active() && talent.secondsLeft < 1;
}

size_t TalentBook::IconIndex(const std::string& talentId, size_t iconCount) {
    // The id stays 0 when the text does not start with a number or overflows, and 0 selects the
    // first icon. With 5 icons "3" gives 2, while "6" and "" give 0.
    int id = 0;
    std::from_chars(talentId.data(), talentId.data() + talentId.size(), id);
    return id >= 1 && static_cast<size_t>(id) <= iconCount ? static_cast<size_t>(id - 1) : 0;
}

} // namespace velmora
