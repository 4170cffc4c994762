#pragma once

#include <string>

namespace velmora {

/// The small amount inputs of the club's shop and treasury: digits only, stepped by one, never below 0 and never past
/// what a whole number holds.
namespace AmountRules {

/// "0" for an empty input, else its text.
std::string GetAmount(const std::string& text);
/// The amount as a number, with leading zeros gone; 0 for an empty input.
int ValueOf(const std::string& text);
/// The amount as the server takes it: decimal, without leading zeros.
std::string ToField(const std::string& text);
std::string StepDown(const std::string& text);
std::string StepUp(const std::string& text);
/// Only the digits of a typed text, without leading zeros, cut where the number would overflow.
std::string Digits(const std::string& typed);
/// What an amount costs at a unit price, held at the largest whole number where a long amount would pass it.
int Cost(int amount, int unitPrice);

} // namespace AmountRules

} // namespace velmora
