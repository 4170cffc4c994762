/*
 * Tests the reusable cells, rows and panels of the party center against late, reordered and failed
 * downloads. Pictures are told apart by their pixel width, which AnswerPicture chooses and Shown
 * reads back. PartyContestTest adds a voting panel with two entries on top of those helpers, and
 * PartiesPanelTest starts the whole scene to reach its parties panel. The contest records are
 * shared pointers, so a test can follow a photo after its view has moved on to another.
 */
#include "core/views/DownloadedImageHandler.h"
#include "engine/templates/Templates.h"
#include "party/center/PartyCenterController.h"
#include "party/center/gallery/PartyPhotoContestEntry.h"
#include "party/center/gallery/PartyPhotoContestEntryRow.h"
#include "party/center/gallery/PartyPhotoContestPanel.h"
#include "party/center/lists/BestPartyRankingCellView.h"
#include "party/center/lists/PartiesScrollItem.h"
#include "party/center/lists/PartyCenterPartiesPanel.h"
#include "party/center/lists/PartyCenterPartiesScrollManager.h"
#include "platform/pictures/PictureCodec.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

using Category = PartyData::PartyCategory;

/// The cells and entries of the party center, filled again and again as their lists reuse them.
class PartyCenterCellsTest : public ShellTest {
protected:
    // Builds the template under the root and lets one frame pass before handing out its component.
    // The component must sit on the template's root node.
    template <class T>
    T& Make(std::string_view path) {
        Node* root = Templates::Create(path, Root());
        Step();
        return *root->Get<T>();
    }

    void AnswerPicture(std::string_view url, int width, int height = 1) {
        Answer(url, EncodePng(Bitmap(width, height)));
        Step();
    }

    /// The width of the picture that the piece of that name shows, or 0.
    static float Shown(const Component& cell, std::string_view piece) {
        // The piece must have a DownloadedImageHandler on it or below it; only a missing sprite
        // gives 0.
        const SpritePtr sprite =
            FirstSprite(cell.node->Find(piece)->GetInChildren<DownloadedImageHandler>()->Sprites());
        return sprite ? sprite->Size().x : 0;
    }

    // A lady's party shows the host's avatar while the other categories show the party photo, so
    // the address goes into the field that the cell will read for this category.
    static PartyRef Party(Category category, std::string picture) {
        auto party = std::make_shared<PartyData>();
        party->partyCategory = category;
        party->partyStatus = PartyData::PartyStatus::Finished;
        (category == Category::LadyParty ? party->hostLadyAvatarUrl : party->photoUrl) = std::move(picture);
        return party;
    }
};

TEST_F(PartyCenterCellsTest, AReusedCellShowsThePicturesOfItsLastFillAndNoneThatCameForAnEarlierOne) {
    auto& cell = Make<PartiesScrollItem>(PartyCenterPartiesScrollManager::kPartyCell);
    for (const auto& [category, piece] :
         {std::pair{Category::LadyParty, "imgAvatar"}, {Category::BestParty, "imgPreviewParty"}}) {
        cell.Populate(Party(category, "first.png"), nullptr);
        // The cell is refilled before either picture arrives, and then the answers come in reverse
        // order. The 3 pixel picture of the first fill must not replace the 2 pixel one.
        cell.Populate(Party(category, "second.png"), nullptr);
        AnswerPicture("second.png", 2);
        AnswerPicture("first.png", 3);
        EXPECT_EQ(Shown(cell, piece), 2) << piece;

        cell.Populate(Party(category, "late.png"), nullptr);
        // Refilling removes the old picture at once, without waiting for the new one.
        EXPECT_EQ(Shown(cell, piece), 0) << piece;
        // This fill requests nothing, so no newer download exists to displace late.png; the cell
        // itself has to drop it.
        cell.Populate(Party(category, ""), nullptr);
        AnswerPicture("late.png", 4);
        EXPECT_EQ(Shown(cell, piece), 0) << piece << " without a picture of its own shows none";
    }

    auto& row = Make<BestPartyRankingCellView>("Prefabs/PartyCenter/RankingRow");
    row.Populate({.avatarUrl = "ana.png", .playerRankingPosition = 1}, nullptr);
    row.Populate({.avatarUrl = "bea.png", .playerRankingPosition = 4}, nullptr);
    AnswerPicture("bea.png", 5);
    AnswerPicture("ana.png", 6);
    EXPECT_EQ(Shown(row, "imgAvatar"), 5);
}

TEST_F(PartyCenterCellsTest, ARankingRowShowsOnlyItsPlacesBadgeAndColour) {
    auto& row = Make<BestPartyRankingCellView>("Prefabs/PartyCenter/RankingRow");
    // Going from 1 to 4 and then to 2 checks that a reused row also switches off the badge of its
    // previous place.
    for (const int place : {1, 4, 2}) {
        row.Populate({.playerRankingPosition = place}, nullptr);
        EXPECT_EQ(row.node->Find("goFirstPlace")->IsActive(), place == 1);
        EXPECT_EQ(row.node->Find("goSecondPlace")->IsActive(), place == 2);
        EXPECT_EQ(row.node->Find("goFirstGradient")->IsActive(), place == 1);
        EXPECT_FALSE(row.node->Find("goThirdPlace")->IsActive());
    }
    row.Populate({.playerRankingPosition = 4}, nullptr);
    EXPECT_EQ(row.node->Find("txtName")->Get<Label>()->GetColor(), Color::FromBytes(0x73, 0x1E, 0x7B));
}

/// The voting, with a page of entries from the server.
class PartyContestTest : public PartyCenterCellsTest {
protected:
    PartyPhotoContestPanel& OpenContest() {
        auto& panel = Make<PartyPhotoContestPanel>("Prefabs/PartyCenter/PhotoContest");
        panel.OpenPhotoContest("9", 600);
        Step();
        // The page is marked as the last one, so these two entries are the whole contest.
        Answer("party/get/photosForContest", R"({"photos": {"last_page": "true", "items": [
            {"lady_id": "1", "lady_name": "Ana", "lady": {"level": "4"}, "url": "ana.png", "can_vote": "true", "votes": "5"},
            {"lady_id": "2", "lady_name": "Bea", "lady": {"level": "6"}, "url": "bea.png", "can_vote": "true", "votes": "8"}]}})");
        Step();
        return panel;
    }

    // Finds an entry by the photo it shows now, not by its position, so the result can change
    // after PopulateEntry. Entries that hold no photo are skipped.
    PartyPhotoContestEntry& EntryOf(PartyPhotoContestPanel& panel, std::string_view ladyId) {
        for (PartyPhotoContestEntry* entry : panel.node->GetAllInChildren<PartyPhotoContestEntry>()) {
            if (entry->PhotoData() && entry->PhotoData()->ladyid == ladyId) return *entry;
        }
        throw std::runtime_error("no such entry");
    }
};

TEST_F(PartyContestTest, AVoteCountsForThePhotoItWasSentForWhateverItsViewShowsByThen) {
    PartyPhotoContestPanel& panel = OpenContest();
    PartyPhotoContestEntry& entry = EntryOf(panel, "1");
    const ContestPhotoRef ana = entry.PhotoData();
    const ContestPhotoRef bea = EntryOf(panel, "2").PhotoData();
    panel.VoteForLady(entry);
    // The view now shows Bea while Ana's vote is still on its way. The answer must raise Ana's
    // record from 5 to 6 and leave Bea's 8 alone, both in her record and on the label.
    entry.PopulateEntry(bea, &panel);
    Answer("party/photo/vote", R"({"status": "1", "message": "Counted"})");
    Step();
    EXPECT_FALSE(ana->canVote);
    EXPECT_EQ(ana->votesCount, 6);
    EXPECT_TRUE(bea->canVote);
    EXPECT_EQ(bea->votesCount, 8);
    EXPECT_EQ(entry.PhotoData(), bea);
    EXPECT_EQ(entry.node->Find("txtVotesCount")->Get<Label>()->Text(), "8");

    // Two views hold Bea's record by now and either may be found, which makes no difference
    // because they share it.
    panel.VoteForLady(EntryOf(panel, "2"));
    Answer("party/photo/vote", R"({"status": "0", "message": "Too late"})");
    EXPECT_TRUE(bea->canVote) << "a refused vote changes nothing";
}

TEST_F(PartyContestTest, AReusedEntryShowsItsPictureLoadedAndInItsOwnShapeHeldOrNot) {
    PartyPhotoContestPanel& panel = OpenContest();
    PartyPhotoContestEntry& entry = EntryOf(panel, "1");
    const ContestPhotoRef ana = entry.PhotoData();
    AnswerPicture("ana.png", 40, 80);
    AnswerPicture("bea.png", 80, 40);
    Node& picture = *entry.node->Find("rawImgLadyPic");
    Node& loading = *picture.Find("goPictureLoading");
    // Copied by value, so later changes of the picture's size do not alter it.
    const Vec2 tall = picture.Size();

    // Copying the record changes the address for this entry alone; ana keeps her own and is shown
    // again below.
    auto wide = std::make_shared<PartyPhotoContestPhoto>(*ana);
    wide->photoUrl = "wide.png";
    entry.PopulateEntry(wide, &panel);
    EXPECT_TRUE(loading.IsActive());
    AnswerPicture("wide.png", 90, 30);
    EXPECT_FALSE(loading.IsActive());
    // 90 by 30 gives a ratio of 3, so the frame follows the new picture instead of keeping the 0.5
    // of Ana's 40 by 80.
    EXPECT_NEAR(picture.Size().x / picture.Size().y, 3, 0.01);

    auto waiting = std::make_shared<PartyPhotoContestPhoto>(*ana);
    waiting->photoUrl = "slow.png";
    entry.PopulateEntry(waiting, &panel);
    // Going back to Ana overtakes slow.png. Her picture is answered again, and the slow one that
    // comes after it may change neither the picture, the shape nor the loading sign.
    entry.PopulateEntry(ana, &panel);
    AnswerPicture("ana.png", 40, 80);
    AnswerPicture("slow.png", 90, 30);
    EXPECT_FALSE(loading.IsActive());
    EXPECT_EQ(Shown(entry, "rawImgLadyPic"), 40);
    EXPECT_NEAR(picture.Size().x / picture.Size().y, tall.x / tall.y, 0.01);
    EXPECT_NEAR(picture.Size().x / picture.Size().y, 0.5, 0.01);

    auto none = std::make_shared<PartyPhotoContestPhoto>(*ana);
    none->photoUrl.clear();
    entry.PopulateEntry(none, &panel);
    EXPECT_FALSE(loading.IsActive()) << "an entry without a photo waits for none";
}

TEST_F(PartyContestTest, ARowTakesAsManyEntriesAsTheWidthFitsAndNeverLoses) {
    auto& panel = Make<PartyPhotoContestPanel>("Prefabs/PartyCenter/PhotoContest");
    auto* row = panel.node->Find("cellTemplate")->Get<PartyPhotoContestEntryRow>();
    row->CalculateOptimalWidth(1000);
    // Three entries take 3 * 300 + 2 * 16 = 932, which fits into 1000; four would need 1248.
    EXPECT_EQ(row->Cols(), 3) << "entries of 300 with a spacing of 16";
    row->CalculateOptimalWidth(500);
    // Only one entry fits into 500, since two need 616, yet the row keeps the three columns it
    // already has.
    EXPECT_EQ(row->Cols(), 3);
}

/// The parties panel of the scene, over the lists of a main answer.
class PartiesPanelTest : public ShellTest {
protected:
    // The controller's instance exists only after the scene has started, and the main data is
    // answered before the panel opens. An empty object is enough, as these tests pass their
    // parties in directly.
    void SetUp() override {
        Templates::Create("Scenes/PartyCenter", Root());
        Step();
        Answer("partycenter/get/main/data", "{}");
        Step();
        panel = PartyCenterController::instance->partiesPanel.Get();
        panel->Open();
        Step();
    }

    bool IsLoading() const { return panel->node->Find("goLoading")->IsActive(); }

    PartyCenterPartiesPanel* panel = nullptr;
};

TEST_F(PartiesPanelTest, APhotoThatNeverComesTakesAwayItsLoadingSignAndLetsHerTapAnotherPhoto) {
    // The second round asks for the same address again, so it also shows that a failed download
    // does not block the next one.
    for (const HttpResponse::State ending : {HttpResponse::State::TimedOut, HttpResponse::State::Error}) {
        auto party = std::make_shared<PartyData>();
        party->photoUrl = "img/party/best/401.jpg";
        panel->ShowPhoto(party);
        Step();
        ASSERT_TRUE(IsLoading());
        Fail("img/party/best/401.jpg", ending);
        Step();
        EXPECT_FALSE(IsLoading()) << static_cast<int>(ending);
    }
    auto party = std::make_shared<PartyData>();
    panel->ShowPhoto(party);
    Step();
    EXPECT_FALSE(IsLoading()) << "a party without a photo has nothing to wait for";
}

} // namespace
} // namespace velmora
