/*
 * Reads a server answer into the player's state and into the shared records beside it, such as
 * `StaticData`, `TutorialData` and `DailyWheelData`. `Parse` hands the one answer to a helper for
 * each topic, and a topic that the answer lacks mostly keeps its earlier values, so partial
 * answers can be read too. Times that arrive as seconds left are turned into moments as they are
 * read, since a stored span would go stale. `Clear` resets the login's part of the state, and
 * `LoadVisitedLocations` fills the first-visit flags from the device's preferences.
 */
#include "core/state/PlayerData.h"

#include "core/ports/NotificationsPort.h"
#include "core/state/AnswerReads.h"
#include "core/state/DailyWheelData.h"
#include "core/state/ServerData.h"
#include "core/state/ServerTime.h"
#include "core/state/TutorialData.h"
#include "core/text/Utilities.h"
#include "platform/Platform.h"

namespace velmora {
namespace {

// Ties a place's key in the server's quest record to its preference on the device and its flag in
// the state. The flags are members of `PlayerLoginState`, so `Clear` resets them along with the
// rest of it.
struct FirstVisit {
    std::string_view questKey; ///< Empty for the places of which only the device keeps track.
    const char* preference;
    bool PlayerLoginState::* flag;
};

// Both `ParseFeatureQuests` and `LoadVisitedLocations` walk this table, so a place added here is
// covered by both. Rows with an empty key are filled by the second alone.
constexpr FirstVisit kFirstVisits[] = {
    {"podium", "isPodiumFirstVisited", &PlayerState::isPodiumFirstVisited},
    {"contest", "isContestsFirstVisited", &PlayerState::isContestsFirstVisited},
    {"chat", "isChatFirstVisited", &PlayerState::isChatFirstVisited},
    {"carnival", "isCarnivalFirstVisited", &PlayerState::isCarnivalFirstVisited},
    {"clubs", "isLadyClubsFirstVisited", &PlayerState::isLadyClubsFirstVisited},
    {"party_center", "isPartyCenterFirstVisited", &PlayerState::isPartyCenterFirstVisited},
    {"", "isMallFirstVisited", &PlayerState::isMallFirstVisited},
    {"", "isFurnitureStoreFirstVisited", &PlayerState::isFurnitureStoreFirstVisited},
};

/// Turns the server's "seconds left" into a moment on the device's clock.
int DeadlineOf(const Json& record, std::string_view key) {
    // Added in 64 bits and then clamped, so that a huge count from the server cannot overflow the
    // int. The clock loses its fraction first: at 100.7 s, 50 seconds left give 150.
    return Utilities::ClampToInt(static_cast<int64_t>(SecondsSinceStart()) + record.TryGetInt(key));
}

// Fashion points may come under either of two keys; when both are there, "fashion_points" is read
// last and wins.
void ParseBalances(PlayerState& player, const Json& answer) {
    ReadIfPresent(answer, "dollars", player.dollars);
    ReadIfPresent(answer, "credits", player.diamonds);
    ReadIfPresent(answer, "emeralds", player.emeralds);
    ReadIfPresent(answer, "emerald_dust", player.emeraldDust);
    ReadIfPresent(answer, "emerald_dust_target", player.emeraldDustTarget);
    ReadIfPresent(answer, "fp", player.fashionPoints);
    ReadIfPresent(answer, "fashion_points", player.fashionPoints);
}

void ParseAccount(PlayerState& player, const Json& answer) {
    ReadIfPresent(answer, "lastlogin", player.lastLogin);
    if (answer.Has("account_days")) player.accountDays = answer.TryGetInt("account_days");
    if (answer.Has("is_guest")) {
        player.isGuest = answer["is_guest"].Text() == "1";
        // Written for guests only: an answer that says she is no guest leaves the stored
        // preference as it was.
        if (player.isGuest) Platform::Current().preferences.SetString("isGuestAccount", "1");
    }
    ReadIfPresent(answer, "flags", player.flags);
    ReadIfPresent(answer, "name", player.lady_name);
    ReadIfPresent(answer, "level", player.level);
}

// Shared by the arena and the pageant, which pass their own fields by reference. An absent record
// changes nothing, but one that is there must hold all four members.
void ParseEnergy(const Json& record, int& energy, int& maximum, int& capacity, float& deadline) {
    if (record.IsAbsent()) return;
    energy = record.At("lady_energy").AsInt();
    maximum = record.At("max_energy").AsInt();
    capacity = record.At("max_allowed_energy_owned").AsInt();
    const int timeLeft = record.At("time_left").AsInt();
    // A positive time becomes a moment: 30 seconds left at 100 s after the start are stored as
    // 130. Zero or less is stored as it came, without the clock added.
    deadline = static_cast<float>(timeLeft > 0 ? SecondsSinceStart() + timeLeft : timeLeft);
}

void ParseArena(PlayerState& player, const Json& answer) {
    ParseEnergy(answer["energy_arena"], player.arenaEnergy, player.maxArenaEnergy, player.arenaEnergyCapacity,
                player.arenaEnergyTimeLeft);
    ReadIfPresent(answer, "energy_point_fill_time", player.arenaEnergyPointFillTime);
    // Must follow the reads above, because the scheduling goes by the energy in `PlayerData`. It
    // runs for answers without arena energy too, and then uses the values already held.
    Ports::notifications->ScheduleForFullEnergy();
}

void ParsePageant(PlayerState& player, const Json& answer) {
    // The present value is passed as the fallback, so a member that the answer lacks leaves its
    // field unchanged.
    player.beauty_pageant_theme = answer.TryGetString("beauty_pageant_theme", player.beauty_pageant_theme);
    player.beauty_pageant_wins = answer.TryGetInt("beauty_pageant_wins", player.beauty_pageant_wins);
    player.beauty_pageant_pass = answer.TryGetInt("beauty_pageant_pass", player.beauty_pageant_pass);
    ParseEnergy(answer["energy_pageant"], player.beauty_pageant_energy, player.beauty_pageant_max_energy,
                player.beauty_pageant_energy_capacity, player.beauty_pageant_energy_time);
    player.beauty_pageant_energy_fill_time =
        answer.TryGetInt("beauty_pageant_energy_point_fill_time", player.beauty_pageant_energy_fill_time);
    Ports::notifications->ScheduleForFullPageantEnergy();
}

void ParseExperience(PlayerState& player, const Json& answer) {
    // Either record may carry the progress. With both there, "level_data" is read second and its
    // values replace those of "next_level".
    for (const char* key : {"next_level", "level_data"}) {
        if (!answer.Has(key)) continue;
        const Json& record = ObjectAt(answer, key);
        ReadIfPresent(record, "remaining_exp_to_level", player.remainingExp);
        ReadIfPresent(record, "progress", player.levelProgress);
    }
}

void ParseGuild(PlayerState& player, const Json& guild) {
    // An empty guild object means that she is in none. The id, name and role then keep their
    // earlier values, so `isInGuild` has to be asked before they are used.
    player.isInGuild = !guild.Members().empty();
    ReadIfPresent(guild, "id", player.guildId);
    ReadIfPresent(guild, "name", player.guildName);
    ReadIfPresent(guild, "role", player.roleInGuild);
}

void ParseFeatureQuests(PlayerState& player, const Json& quests) {
    TutorialData.isApartmentFirstVisited = quests.TryGetBool("apartment");
    TutorialData.isBoyfriendActionDone = quests.TryGetBool("boyfriend_action");
    TutorialData.isBoyfriendGetDone = quests.TryGetBool("boyfriend_get");
    TutorialData.isGalleryFirstVisited = quests.TryGetBool("gallery");
    TutorialData.isProfileFirstVisited = quests.TryGetBool("profile");
    TutorialData.isEventsFirstVisited = quests.TryGetBool("events");
    TutorialData.isWardrobeFavoritesArchiveIntroCompleted = quests.TryGetBool("wardrobe");
    for (const auto& [questKey, preference, flag] : kFirstVisits) {
        // A place that the record does not mention keeps its flag, and so does one without a key,
        // which the server does not track.
        if (questKey.empty() || !quests.Has(questKey)) continue;
        // The flag takes what `SetVisitedLocation` returns for the preference and the server's
        // value, rather than the server's value itself.
        player.*flag = Utilities::SetVisitedLocation(preference, quests[questKey].AsBool());
    }
}

void ParsePromotion(const Json& answer, std::string_view key, bool& isActive, int& timeLeft, int& endTime) {
    // Promotions are passed over during the first play. `Has` must come before `ObjectAt`, which
    // throws when the member is missing.
    if (TutorialData.isEnabled || !answer.Has(key) || !ObjectAt(answer, key).Has("time_left")) return;
    timeLeft = answer[key]["time_left"].AsInt();
    // Only a positive time raises the flag, and nothing here lowers it; the time left and the end
    // are overwritten either way.
    if (timeLeft > 0) isActive = true;
    endTime = ServerTime::After(timeLeft);
}

void ParsePromotions(const Json& answer) {
    ServerData.ParsePaymentPromo(answer);
    ParsePromotion(answer, "arena_active_promotion", StaticData.isArenaBlackFridayPromoActive,
                   StaticData.arenaBlackFridayPromoTimeLeft, StaticData.arenaBlackFridayPromoEndTime);
    ParsePromotion(answer, "pageant_active_promotion", StaticData.isPageantBlackFridayPromoActive,
                   StaticData.pageantBlackFridayPromoTimeLeft, StaticData.pageantBlackFridayPromoEndTime);
}

void ParseDailyWheel(const Json& wheel) {
    DailyWheelData.canSpinWheel = wheel.TryGetBool("has_active_wheel_spin");
    DailyWheelData.timeToResetWheel = DeadlineOf(wheel, "reset_daily_wheel_time_left");
}

void ParseDailyQuests(const Json& quests) {
    StaticData.dailyQuestsResetTimeLeft = DeadlineOf(quests, "reset_daily_quests_time_left");
    // This record is required once the daily quests are there: without it `ObjectAt` throws, after
    // the reset time has already been stored.
    const Json& claimable = ObjectAt(quests, "claimable_quests_info");
    StaticData.unclaimedDailyQuestsCount = claimable.TryGetInt("tasks_for_claim");
    StaticData.unclaimedDailyChestsCount = claimable.TryGetInt("chests_for_claim");
}

void ParseFashionSeason(PlayerState& player, const Json& season) {
    // Status "0" ends the reading before anything is stored, so the other season members need not
    // be there.
    if (season.TryGetString("status") == "0") return;
    player.hasActiveFashionSeason = true;
    StaticData.isPremiumBought = season.TryGetBool("is_premium_active");
    StaticData.fashionSeasonResetTimeLeft = DeadlineOf(season, "time_left");

    Preferences& preferences = Platform::Current().preferences;
    const std::string seasonId = season.At("season_id").Text();
    // A season counts as unopened when its id differs from the one stored on the device, or when
    // none is stored. Storing the new id makes this happen once for each season: the next answer
    // with the same id leaves `hasOpenedCurrentSeason` alone.
    if (!preferences.HasKey("last_fashion_season") || preferences.GetString("last_fashion_season") != seasonId) {
        preferences.SetString("last_fashion_season", seasonId);
        preferences.Save();
        player.hasOpenedCurrentSeason = false;
    }

    const Json& chests = ObjectAt(season, "season_chests_data");
    StaticData.unclaimedFashionSeasonsChestCount = chests.TryGetInt("seasons_total_unclaimed_count");
    const Json& nextChest = ObjectAt(chests, "next_chest_requirements");
    player.fashionSeasonCurrentProgress = nextChest.TryGetFloat("current_progress");
    player.fashionSeasonNextGoal = nextChest.TryGetFloat("next_chest_progress");
}

} // namespace

// Nothing is rolled back when a malformed member throws: a bad "guild", for example, leaves the
// balances, account and energies already updated, and what follows it unread.
void PlayerState::Parse(const Json& answer) {
    ParseBalances(*this, answer);
    ParseAccount(*this, answer);
    ParseArena(*this, answer);
    ReadIfPresent(answer, "avatar", avatarUrl);
    ParsePageant(*this, answer);
    ParseExperience(*this, answer);
    ReadIfPresent(answer, "email", email);
    if (answer.Has("guild")) ParseGuild(*this, answer["guild"]);
    ReadIfPresent(answer, "active_tutorial", isTutorialActive);
    if (answer.Has("feature_quests_completed")) ParseFeatureQuests(*this, ObjectAt(answer, "feature_quests_completed"));
    ParsePromotions(answer);
    if (answer.Has("server_time")) ServerTime::SetTime(answer["server_time"].AsInt());
    if (answer.Has("daily_wheel")) ParseDailyWheel(ObjectAt(answer, "daily_wheel"));
    if (answer.Has("daily_quests_data")) ParseDailyQuests(ObjectAt(answer, "daily_quests_data"));
    if (answer.Has("fashion_season_data")) ParseFashionSeason(*this, ObjectAt(answer, "fashion_season_data"));
}

void PlayerState::Clear() {
    // Assigning through the base reference replaces only the `PlayerLoginState` part. A field that
    // `PlayerState` declares itself survives unless it is reset by name, so a new one that belongs
    // to the login needs its own line here.
    static_cast<PlayerLoginState&>(*this) = {};
    level = 0;
    ServerData.payment_promo_start = 0;
    ServerData.payment_promo_end = 0;
    ServerData.payment_promo_multiplier = 0;
}

void PlayerState::LoadVisitedLocations() {
    for (const FirstVisit& visit : kFirstVisits) this->*visit.flag = Utilities::LoadVisitedLocation(visit.preference);
}

void PlayerState::UpdateGuildLogoData(const std::string& bigLogo, const std::string& smallLogo, float smallLogoLeft,
                                      float smallLogoTop) {
    // An empty logo keeps the present one, whereas the position is replaced on each call, so a
    // caller that changes only the big logo must still pass the small one's place.
    if (!bigLogo.empty()) guildBigLogo = bigLogo;
    if (!smallLogo.empty()) guildSmallLogo = smallLogo;
    smallGuildLogoLeftPos = smallLogoLeft;
    smallGuildLogoTopPos = smallLogoTop;
}

} // namespace velmora
