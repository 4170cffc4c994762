/*
 * Checks the helpers that turn numbers, times, patterns and server texts into what the player
 * reads, and the lookups of colours and icons. Most tests run a table of inputs and expected
 * results through one loop, so a new case is one more row. The times take their units from
 * translations, which must be loaded first. Lookups that find nothing give a neutral result, white
 * or an icon without a texture.
 */
#include "core/text/Utilities.h"

#include "core/pictures/IconsManager.h"
#include "core/text/GameColors.h"
#include "core/text/Translation.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using namespace Utilities;
using UtilitiesTest = CoreTest;

TEST_F(UtilitiesTest, NumbersAreGroupedOrCutShort) {
    using Cases = std::vector<std::pair<int64_t, const char*>>;
    // With the third argument set, shortening starts at a thousand and keeps three digits: 1005 is
    // 1.005 thousand and reads 1.01k. Negative numbers are grouped but not shortened.
    for (const auto& [value, text] : Cases{{999, "999"},
                                           {1005, "1.01k"},
                                           {1500, "1.50k"},
                                           {10'000, "10.0k"},
                                           {99'999, "100k"},
                                           {-5000, "-5,000"},
                                           {-500, "-500"}}) {
        EXPECT_EQ(FormatNumbers(value, true, true), text);
    }
    // Without it, shortening starts at 100,000. The unit is chosen before rounding, so 999,999
    // reads 1000k and not 1.00m. Of 123.456 thousand the last shown digit is cut, giving 123.4k.
    for (const auto& [value, text] : Cases{{12'345, "12,345"},
                                           {100'000, "100.0k"},
                                           {123'456, "123.4k"},
                                           {999'999, "1000k"},
                                           {1'000'000, "1.00m"},
                                           {12'345'678, "12.35m"},
                                           {123'456'789, "123.4m"},
                                           {123'456'000'000, "123456m"}}) {
        EXPECT_EQ(FormatNumbers(value, true), text);
    }
    EXPECT_EQ(FormatNumbers(1'234'567), "1,234,567");
}

TEST_F(UtilitiesTest, TimesReadAsThePlayerExpects) {
    Translation::LoadRequest("en");
    Answer("translations_en", R"({"global_time_days_short":"d","global_time_hours_short":"h",
        "global_time_minutes_short":"m","global_time_ago":"{0} ago","global_time_yesterday":"Yesterday"})");
    // The rows sit at the turning points. 59.9996 rounds up to a full minute, TimeFormat starts
    // over at a day, and the remaining time switches to days at 172,800 seconds. MinutesAndSeconds
    // drops the hour of 3907 = 1:05:07. Passed time is at least one minute and otherwise rounds
    // down, so 3599 is 59m; 86,400 reads as yesterday, but 172,800 as hours again.
    const std::vector<std::tuple<std::string (*)(double), double, const char*>> cases = {
        {TimeFormat, 59.9996, "01:00"},
        {TimeFormat, 3907, "1:05:07"},
        {TimeFormat, 86400, "00:00"},
        {TimeFormat, NAN, "00:00"},
        {GetFormattedRemainingTime, 172799, "47:59:59"},
        {GetFormattedRemainingTime, 172800, "2d 0h"},
        {GetFormattedRemainingTime, -3, "00:00:00"},
        {HoursFormat, 3725, "01:02:05"},
        {MinutesAndSeconds, 3907, "05:07"},
        {HoursFormat, 360005, "100:00:05"},
        {TimePassedSince, 30, "1m ago"},
        {TimePassedSince, 3599, "59m ago"},
        {TimePassedSince, 86399, "23h ago"},
        {TimePassedSince, 86400, "Yesterday"},
        {TimePassedSince, 172800, "48h ago"},
    };
    for (const auto& [format, seconds, text] : cases) EXPECT_EQ(format(seconds), text);
}

TEST_F(UtilitiesTest, AnyPatternCanBeFormatted) {
    // An inserted "{0}" must not be filled in a second time.
    EXPECT_EQ(Format("{1} of {0:n0}, {1}", 10, "{0}"), "{0} of 10, {0}");
    // Doubled braces give one literal brace, and the inner pair is the placeholder.
    EXPECT_EQ(Format("{{{0}}}", 'x'), "{x}");
    // Placeholders that fit no argument and stray braces stay as they are instead of raising an
    // error.
    EXPECT_EQ(Format("{2} {name} {-1} {} } {0", 1), "{2} {name} {-1} {} } {0");
}

TEST_F(UtilitiesTest, ServerTextsAreDecoded) {
    // "&amp;" is decoded before "&lt;", so the doubly encoded bracket comes out as "<". Names in
    // capitals are not recognized.
    EXPECT_EQ(HtmlDecode("&amp;lt;b&gt;&nbsp;&#039;&AMP;"), "<b> '&AMP;");
    // The first letter takes two bytes in UTF-8, so raising the first byte alone would not do.
    EXPECT_EQ(ToUppercaseFirst("élan"), "Élan");
    EXPECT_EQ(TryGetTooltip(Json::Parse(R"({"tooltip":{"title":"Hat"}})")), "Hat");
}

TEST_F(UtilitiesTest, ColoursOutsideAPaletteAreWhite) {
    using enum GameColors::Category;
    // Palette names are matched in any case.
    EXPECT_EQ(GameColors::GetAt("CLOTHES", 89), Color::FromRgb(0x687DA9));
    EXPECT_EQ(GameColors::GetAt("freckles", 17), Color::FromRgb(0xFF7373));
    EXPECT_EQ(GameColors::GetAt(WardrobeFilter, 56), Color::FromRgb(0xF92077));
    for (const Color color :
         {GameColors::GetAt(Hair, 0), GameColors::GetAt(Hair, 17), GameColors::GetAt(WardrobeFilter, 3),
          GameColors::GetAt("petsclothes", 2), GameColors::GetAt("unknown", 2)}) {
        EXPECT_EQ(color, Color::White());
    }
}

TEST_F(UtilitiesTest, IconsAreFoundInAnyCase) {
    EXPECT_EQ(IconsManager::GetIcon("energyArena"), IconsManager::GetIcon("EnergyArena"));
    EXPECT_TRUE(IconsManager::GetIconTrophy("7")->texture);
    EXPECT_EQ(IconsManager::GetIconClub("Back-1-1"), IconsManager::GetIconClub("back-1-1"));
    EXPECT_TRUE(IconsManager::GetIconClub("back-1-1")->texture);
    // These names point out of the icon's own folder, with either kind of slash, and must find no
    // texture. The lookup still returns an object, so reading its texture is allowed.
    for (const char* outside : {"../Trophies/trophy_7", "..", "..\\Trophies\\trophy_7", "/Icons/Trophies/trophy_7"}) {
        EXPECT_FALSE(IconsManager::GetIcon(outside)->texture) << outside;
    }
    // Starts at 1 and ends at FashionPoints, so a resource with a higher code would not be checked
    // here.
    for (int code = 1; code <= static_cast<int>(Resource::FashionPoints); ++code) {
        EXPECT_TRUE(IconsManager::GetIcon(static_cast<Resource>(code))->texture) << code;
    }
}

} // namespace
} // namespace velmora
