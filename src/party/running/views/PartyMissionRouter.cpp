/*
 * Sends her to a scene, a popup or a social media page, chosen by the mission's id. Route tries
 * its lists of ids in turn and stops at the first one that holds the id; an id in none of them
 * leads nowhere. The two follow missions go by way of the server: the page opens only after an
 * answer that does not refuse.
 */
#include "party/running/views/PartyMissionRouter.h"

#include <array>
#include <string_view>

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/ApartmentData.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "party/running/PartyCenterPartyController.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"
#include "social/profile/ProfilePopupController.h"
#include "store/boosters/PopularityBoostersController.h"

namespace velmora {
namespace {

// Compares whole ids, so "10" does not match "100".
bool IsOneOf(const std::string& id, std::initializer_list<std::string_view> ids) {
    return std::ranges::find(ids, id) != ids.end();
}

void GoTo(const std::string& scene) {
    GUIManager::instance->TransitionToNextScene(scene, true);
}

} // namespace

void PartyMissionRouter::Route(const PartyMissionData& data) {
    missionData = data;
    const std::string& id = data.missionId;
    const std::string ownLady = std::to_string(PlayerData.lady_id);
    if (IsOneOf(id, {"83", "84", "106", "107"})) return GoTo("Arena");
    if (IsOneOf(id, {"85", "86", "87", "108", "109", "110"})) return GoTo("MallStore");
    if (IsOneOf(id, {"88", "111"})) return GoTo("BeautySalon");
    if (IsOneOf(id, {"89", "90", "92", "99", "112", "113", "115", "122"})) return GoTo("Home");
    if (IsOneOf(id, {"91", "114"})) {
        // Set before the transition, since GoTo passes on nothing but the scene's name.
        ApartmentData.ladyID = ownLady;
        return GoTo("Apartment");
    }
    if (IsOneOf(id, {"93", "94", "116", "117"})) return PopularityBoostersController::Instance()->Open(0);
    if (IsOneOf(id, {"95", "96", "97", "118", "119", "120"})) return GoTo("BeautyPageant");
    if (IsOneOf(id, {"101", "124"})) {
        ProfilePopupController::OpenByLadyId(ownLady, true);
        return;
    }
    if (IsOneOf(id, {"98", "100", "121", "123"})) {
        // The popup may be null, and then there is nothing to move on to a random lady.
        if (ProfilePopupController* popup = ProfilePopupController::OpenByLadyId(ownLady, true)) popup->RandomLady();
        return;
    }
    if (IsOneOf(id, {"102", "125"})) return GoTo("LuckyCards");
    if (IsOneOf(id, {"103", "126"})) return GoTo("FashionMachine");
    if (IsOneOf(id, {"104", "127"})) return OpenSocialMedia("facebook", ServerData.social_facebook_page);
    if (IsOneOf(id, {"105", "128"})) return OpenSocialMedia("instagram", ServerData.social_instagram);
}

void PartyMissionRouter::OpenSocialMedia(const std::string& socialMediaType, const std::string& url) {
    // The address is captured by value, because the answer can come after the caller's string is
    // gone.
    WebCom::instance->Request(this, "social/follow", {{"social_type", socialMediaType}},
                              [this, url](const Json& answer) { OnSocialMediaQuestDone(url, answer); });
}

void PartyMissionRouter::OnSocialMediaQuestDone(const std::string& url, const Json& answer) {
    // Status "0" is a refusal: its message is shown, the mission stays open and no page is opened.
    if (answer["status"].Text() == "0") return ShowMessage(answer);
    mainController->CompleteMission(missionData.missionId);
    Platform::Current().device.OpenUrl(url);
}

} // namespace velmora
