#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::SolitaireRules {

/// The rank of a card's name, the part after its first "-": "2" to "10", "J", "Q", "K", "A" or "Joker".
std::string_view RankOf(std::string_view cardName);
/// 2 to 14 for "2" to "A"; none for the joker.
std::optional<int> StrengthOf(std::string_view rank);

/// Whether a column card of the rank `columnRank` may go onto the open card named `openCard`: ranks next to each other
/// fit both ways, the ace lies next to both the two and the king, and anything goes onto the joker.
bool CanItBePutOnGivenCard(std::string_view columnRank, std::string_view openCard);

/// Which picture of the closed deck's pile a count shows.
enum class PileImage { None, ALot, AFew, ALittle, Empty };
PileImage PileImageFor(int cardsCount);

} // namespace velmora::SolitaireRules
