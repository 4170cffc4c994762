/*
 * Checks that search hits are marked in a log line that already carries markup, at positions
 * counted in the text as shown.
 */
#include <gtest/gtest.h>

#include "base/Strings.h"
#include "devtools/LogSearch.h"
#include "engine/text/RichText.h"

namespace velmora {
namespace {

TEST(LogSearch, MarksMatchesInAnyCaseAndNeverBreaksATag) {
    const std::string line = "<color=#757575>[1]</color> " + EscapeMarkup("Color <color> é.");
    // The line shows as "[1] Color <color> é.", so "COLOR" is found at 4 and 11, while 757 stands
    // only inside a tag.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"COLOR", {4, 11}}, {"<", {10}}, {"<color", {10}}, {">", {16}}, {"[", {0}},
        {"É.", {18}},       {"757", {}}, {"757575", {}},   {"", {}},
    };
    for (const auto& [wanted, matches] : cases) {
        const HighlightedLine result = HighlightMatches(line, wanted);
        EXPECT_EQ(result.matches, matches) << wanted;
        EXPECT_TRUE(result.markup.starts_with("<color=#757575>")) << wanted;
        EXPECT_EQ(Replace(Replace(result.markup, "<b><color=#702079>", ""), "</color></b>", ""), line) << wanted;
    }
}

} // namespace

} // namespace velmora
