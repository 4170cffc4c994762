/*
 * Holds the arithmetic behind the amount inputs, which keep their amounts as text. ValueOf is the
 * base: the steps and ToField go through it, so they share its limits of 0 and INT_MAX.
 */
#include "guilds/treasury/AmountRules.h"

#include <algorithm>
#include <climits>
#include <string>

namespace velmora {

std::string AmountRules::GetAmount(const std::string& text) {
    return text.empty() ? "0" : text;
}

int AmountRules::ValueOf(const std::string& text) {
    long long value = 0;
    for (char c : text) {
        // Other characters are skipped, not refused: "1,250" reads as 1250, and "-5" as 5.
        if (c < '0' || c > '9') continue;
        value = value * 10 + (c - '0');
        // Tested after each digit, so the long long itself cannot overflow on a long text.
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

std::string AmountRules::ToField(const std::string& text) {
    return std::to_string(ValueOf(text));
}

std::string AmountRules::StepDown(const std::string& text) {
    const int value = ValueOf(text);
    return std::to_string(value < 1 ? value : value - 1);
}

std::string AmountRules::StepUp(const std::string& text) {
    const int value = ValueOf(text);
    return std::to_string(value == INT_MAX ? value : value + 1);
}

std::string AmountRules::Digits(const std::string& typed) {
    std::string digits;
    long long value = 0;
    for (char c : typed) {
        if (c < '0' || c > '9') continue;
        value = value * 10 + (c - '0');
        // The digit that would pass the limit is dropped with all after it: "2147483648" becomes
        // "214748364", whereas ValueOf would give INT_MAX.
        if (value > INT_MAX) break;
        // The field shows the number that is read from it, so a typed leading zero goes.
        if (digits == "0") digits.clear();
        digits += c;
    }
    return digits;
}

int AmountRules::Cost(int amount, int unitPrice) {
    // Multiplied in 64 bits, as two ints can pass the int range: 3000000 at 1000 is held at
    // 2147483647. A negative product becomes 0.
    const long long cost = static_cast<long long>(amount) * unitPrice;
    return static_cast<int>(std::clamp<long long>(cost, 0, INT_MAX));
}

} // namespace velmora
