/*
 * Reads the photo contest's answers: a page parses its items one by one into shared records and
 * reports through isRead whether there was anything to show.
 */
#include "party/center/records/PartyPhotoContestPhoto.h"

#include "core/state/AnswerReads.h"

namespace velmora {
namespace {

// Accepts "1" and "true" in any letter case; all other text, the empty one included, counts as
// false.
bool IsTrue(const Json& value) {
    std::string text = value.Text();
    // The unsigned char parameter matters, as std::tolower is undefined for negative char values.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "true" || text == "1";
}

} // namespace

PartyPhotoContestPhoto PartyPhotoContestPhoto::Parse(const Json& item) {
    PartyPhotoContestPhoto photo;
    photo.ladyid = item["lady_id"].Text();
    photo.playerId = item["player_id"].Text();
    photo.ladyName = PlayerText(item["lady_name"]);
    ReadIfPresent(item, "url", photo.photoUrl);
    photo.canVote = IsTrue(item["can_vote"]);
    photo.votesCount = item.TryGetInt("votes");
    photo.ladyLevel = item["lady"].TryGetInt("level");
    return photo;
}

PartyPhotoContestPage PartyPhotoContestPage::Parse(const Json& answer) {
    PartyPhotoContestPage page;
    const Json& photos = answer["photos"];
    if (!photos.IsObject()) return page;
    // Read before the items are checked, so that an answer with no items can still say that the
    // last page was reached, though isRead stays false.
    if (photos.Has("last_page")) page.isLastPage = IsTrue(photos["last_page"]);
    const Json& items = photos["items"];
    if (!items.IsList() || items.Items().empty()) return page;
    page.isRead = true;
    for (const Json& item : items.Items())
        page.photos.push_back(std::make_shared<PartyPhotoContestPhoto>(PartyPhotoContestPhoto::Parse(item)));
    return page;
}

} // namespace velmora
