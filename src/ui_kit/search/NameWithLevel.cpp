/*
 * Builds the label of a search row and measures typed text against the shortest length a search
 * accepts.
 */
#include "ui_kit/search/NameWithLevel.h"

#include "base/Unicode.h"

namespace velmora {

std::string NameWithLevel(std::string_view name, std::string_view level) {
    return Isolated(name) + "(" + std::string(level) + ")";
}

bool IsLongEnoughForNameSearch(std::string_view text) {
    return Utf16Length(text) >= MinCharacterCountForNameSearch;
}

} // namespace velmora
