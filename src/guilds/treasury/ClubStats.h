#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "guilds/records/GuildPanelRecords.h"

namespace velmora {

/// The seven stats of a club in the stats answer's terms: the server key and the type's name of each, by type number.
namespace ClubStats {

struct Kind {
    int type;         ///< 0 hospitality ... 6 loyalty
    std::string key;  ///< "members", "boost_style" ...
    std::string name; ///< "Hospitality", "Elegance" ...
};

extern const std::array<Kind, 7> kinds;

/// The kind of a server key, or none.
const Kind* KindOf(const std::string& key);

/// The stats answer's entries in order. The values are the club's own, by type; a key outside the table is logged
/// and left as hospitality at 0.
std::vector<GuildStatData> Read(const Json& answer, const std::function<int(GuildStatType type)>& valueOf);

/// The amounts of a row: "12%" or, for hospitality, "12".
std::string Amount(const GuildStatData& row, int value);

/// Whether the improve button takes taps again once an improvement's answer is in. Only a success that reaches the
/// top keeps it shut: after a refusal the same step may be tried again.
bool ImproveTappableAfter(bool succeeded, int valueBefore, int maxValue);

} // namespace ClubStats

} // namespace velmora
