#pragma once

#include "base/Json.h"
#include "guilds/records/GuildPanelRecords.h"

namespace velmora {

namespace PhotoBookRules {

constexpr int MinimumPhotobookGuildLevel = 30;
constexpr int MinimumPhotobookPresidentLevel = 15;
constexpr int MaxPhotosCount = 50;

/// Whether a club may open its photo book.
bool IsOpenFor(int clubLevel, int presidentLevel);

/// An album answer or a live update, on a fresh record. An update about another lady keeps the player's own lady's
/// rest as her running countdown has it (`myCooldownLeft`).
PhotoBookData Parse(const Json& data, bool isMyLady, int myCooldownLeft);

} // namespace PhotoBookRules

} // namespace velmora
