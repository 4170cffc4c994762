#include "ui_kit/search/NameWithLevel.h"

#include "base/Unicode.h"

namespace velmora {

namespace {

// A right-to-left mark makes the line read from the right, and the isolate keeps a name in Latin letters from
// carrying the level to its own side.
constexpr std::string_view kRightToLeftMark = "\u200F";
constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";

} // namespace

std::string NameWithLevel(std::string_view name, std::string_view level, bool isRightToLeft) {
    const std::string levelPart = "(" + std::string(level) + ")";
    if (!isRightToLeft) return std::string(name) + levelPart;
    return std::string(kRightToLeftMark) + std::string(kFirstStrongIsolate) + std::string(name) +
           std::string(kPopDirectionalIsolate) + levelPart;
}

bool IsLongEnoughForNameSearch(std::string_view text) {
    return Utf16Length(text) >= MinCharacterCountForNameSearch;
}

} // namespace velmora
