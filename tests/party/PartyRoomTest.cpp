/*
 * Tests the room editor of a running party: loading pieces and guests, adding, changing and taking
 * out pieces, saving, reverting, and the storage that lists the furniture left to place. A piece
 * taken out waits in a removed list, so that a revert can restore the room as the server last
 * accepted it, and the storage's counts follow. Open has to come before AnswerRoom, which answers
 * for the room first and for the guests second. The last tests feed single entries to the readers,
 * without a screen.
 */
#include <fmt/format.h>
#include <functional>

#include "core/ports/TutorialPort.h"
#include "core/state/TutorialData.h"
#include "engine/templates/Templates.h"
#include "party/room/PartyCenterPartyViewController.h"
#include "party/room/PartyRoomReaders.h"
#include "party/running/PartyCenterPartyController.h"
#include "rooms/storage/StorageItemCellView.h"
#include "support/shell/ShellTest.h"
#include "ui_kit/dialogs/ConfirmationPopupController.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

namespace {

using enum FurnitureType;
using Role = PartyData::RoleInParty;

// The catalogue number is the id plus 9000, so 11 gives 9011 and a mix-up of the two would show.
// The position is pasted in as raw fields, so a test can give other coordinates.
std::string Piece(int id, std::string_view type, int depth, std::string_view where = R"("x_pos":"100","y_pos":"50")") {
    return fmt::format(R"({{"id":"{}","item_id":"{}","type":"{}","z-index":"{}",{},"images":["{}.png"]}})", id,
                       id + 9000, type, depth, where, id);
}

// itemId is the figure that she stands as in the room; -1 means that she has none and cannot be
// placed.
std::string GuestEntry(int id, int itemId) {
    return fmt::format(R"({{"id":"{}","lady_id":"{}","name":"Lady {}","level":"3","img_url":"g{}.png","online":"1",)"
                       R"("item_id":"{}","misc_type":"guest"}})",
                       id, 2100 + id, id, id, itemId);
}

/// A running party of hers, with its room in edit mode.
class PartyRoomTest : public ShellTest {
protected:
    PartyRoomTest() {
        runningParty = Templates::Create<PartyCenterPartyController>("Prefabs/PartyCenter/RunningParty", Root());
        Step();
    }

    void Open(Role role = Role::Host, std::string partyId = "103") {
        // The party has to be loaded before its room is asked for, since the request carries the
        // party's id. GetPartyRoomData at the end sends the request that AnswerRoom answers.
        runningParty->LoadParty(
            std::make_shared<PartyData>(PartyData{.partyId = std::move(partyId), .roleInParty = role}));
        Step();
        room()->SetBakedImageActive(false);
        room()->SetEditContainersActive(true);
        room()->GetPartyRoomData();
        Step();
    }

    /// A chair and a sofa, a saved floor, and a guest who stands in the room.
    void AnswerRoom(const std::string& categories = R"([{"type":"6","count":"3","used":"1"}])") {
        // Piece 1 and guest entry 1 share an id, which marks her as standing in the room. Guest 2
        // has a figure but is not there, and guest 3 has no figure. The types 6, 15 and 9 are
        // chairs, sofas and floors.
        const std::string furniture = fmt::format("[{},{},{},{}]", Piece(11, "6", 1), Piece(12, "15", 2),
                                                  Piece(13, "9", 0), Piece(1, "guest", 3));
        Answer("party/room/data",
               fmt::format(R"({{"used_items":{{"furniture":{},"view":{{}}}},"inventory_categories":{}}})", furniture,
                           categories));
        AnswerGuests(fmt::format("{},{},{}", GuestEntry(1, 2101), GuestEntry(2, 2102), GuestEntry(3, -1)), 3);
    }

    // count is the length of the whole list on the server, which may exceed the guests on this
    // page; together with perPage it settles the number of pages.
    void AnswerGuests(const std::string& guests, int count, int perPage = 50) {
        Answer("party/guests/search",
               fmt::format(R"({{"data":{{"guests_per_page":"{}","guests_count":"{}","guests":[{}]}}}})", perPage, count,
                           guests));
        Step();
    }

    PartyGuestData GuestRecord(int id, int itemId) const {
        return {.id = id, .name = "Lady", .imgUrl = "g.png", .itemId = itemId, .misc_type = "guest"};
    }

    // A failed ASSERT returns from this helper alone, not from the test that called it, so the
    // test then runs on without the click.
    void Confirm() {
        Step();
        Ref popup = GUIManager::instance->node->GetInChildren<ConfirmationPopupController>();
        ASSERT_TRUE(popup);
        popup->OnClickOk();
        Step();
    }

    /// Does what a tap on that button of the room does.
    void Tap(std::string_view name) {
        room()->node->Find(name)->Get<Button>()->onClick();
        Step();
    }

    void TapCategory(FurnitureType category) {
        Node* cell = room()->partyStorage->CategoryCell(category);
        ASSERT_TRUE(cell) << static_cast<int>(category);
        cell->Get<Button>()->onClick();
        Step();
    }

    void Revert() {
        room()->btnRevert->onClick();
        Confirm();
    }

    /// The pieces that show, by kind and id.
    std::vector<std::pair<FurnitureType, int>> Shown() const {
        std::vector<std::pair<FurnitureType, int>> shown;
        for (FurnitureItem* item : room()->room->Items()) shown.emplace_back(item->data.item_type, item->data.id);
        return shown;
    }

    PartyCenterPartyViewController* room() const { return runningParty->partyViewController; }

    Ref<PartyCenterPartyController> runningParty;
};

TEST_F(PartyRoomTest, LoadsTheRoomWithTheDefaultsAndTheGuestsFromTheirOwnAnswer) {
    Open();
    EXPECT_EQ(http.Waiting("party/room/data").Field("party_id"), "103");
    AnswerRoom();
    // The order counts as well as the ids: the floor comes last, although the answer put it before
    // the guest.
    EXPECT_EQ(Shown(),
              (std::vector<std::pair<FurnitureType, int>>{{Chairs, 11}, {Sofas, 12}, {Guest, 1}, {Floors, 13}}));
    EXPECT_EQ(room()->ShownLadies().size(), 1);
    EXPECT_TRUE(room()->goGuestsBtn->IsActive());
    EXPECT_FALSE(room()->IsChanged());
    ASSERT_EQ(room()->partyGuestsList.data.size(), 3);
    EXPECT_TRUE(room()->partyGuestsList.data[0].isShown);
}

// The footer lights the tab of the list she sees, the pieces in the room or the furniture to place, and none while
// the room's own tray shows.
TEST_F(PartyRoomTest, TheFooterLightsTheTabOfTheListShown) {
    Open();
    AnswerRoom();
    const auto ink = [&](Button& tab) { return tab.node->GetInChildren<Label>()->GetColor(); };
    room()->OnInventoryClick();
    Step();
    // The two colours are learned from the state after the inventory was opened. They have to
    // differ, or the checks below would hold whichever tab is lit.
    const Color lit = ink(*room()->btnInventory);
    const Color plain = ink(*room()->btnFooterUsedItems);
    ASSERT_NE(lit, plain);
    enum Lit { None, UsedItems, Furniture };
    const auto back = [](RoomEditor& editor) { editor.storageController->OnBackToSceneClicked(); };
    struct Case {
        std::function<void(RoomEditor&)> open;
        Lit lit;
    };
    // The rows are one walk, a row starting where the last one ended. Hence the deselection
    // expects the used items lit, as they were opened just before, and the final return to the
    // scene puts both tabs out.
    for (const auto& [open, shown] :
         {Case{back, None}, Case{&RoomEditor::OnUsedItemsClick, UsedItems},
          Case{&RoomEditor::OnInventoryClick, Furniture}, Case{&RoomEditor::OnUsedItemsClick, UsedItems},
          Case{&RoomEditor::DeselectFurnitureItem, UsedItems}, Case{back, None}}) {
        open(*room());
        Step();
        EXPECT_EQ(ink(*room()->btnFooterUsedItems), shown == UsedItems ? lit : plain);
        EXPECT_EQ(ink(*room()->btnInventory), shown == Furniture ? lit : plain);
    }
}

TEST_F(PartyRoomTest, ARoomLooksOutOnNoViewWhateverTheAnswerSays) {
    Open();
    Answer("party/room/data",
           fmt::format(R"({{"used_items":{{"furniture":[{}],"view":{{"id":"4","images":["v.png"]}}}},)"
                       R"("inventory_categories":[]}})",
                       Piece(14, "19", 1)));
    AnswerGuests("", 0);
    ASSERT_TRUE(room()->room->Find(Windows, 14));
    EXPECT_EQ(room()->room->roomView.img_url, "");
}

TEST_F(PartyRoomTest, AGuestOnlyCountsAndIsFoundByHerOwnId) {
    Open();
    AnswerRoom();
    // A chair whose piece id is another guest's, and whose catalogue number is a guest's figure, is never hers.
    room()->SelectGuestToShowHide(GuestRecord(11, 9011));
    // Guest 11 has the chair's piece id, and her figure 9011 is its catalogue number. She comes in
    // as a second lady beside guest 1, and the chair is not mistaken for her and taken out.
    EXPECT_EQ(room()->ShownLadies().size(), 2);
    EXPECT_TRUE(room()->room->Find(Chairs, 11));

    room()->SelectGuestToShowHide(GuestRecord(1, 2101));
    EXPECT_EQ(room()->ShownLadies().size(), 1);
    EXPECT_FALSE(room()->GetShownLadyById(1));

    // Checked again, the guest of the saved room comes back as she stood, and is not selected.
    room()->SelectGuestToShowHide(GuestRecord(1, 2101));
    ASSERT_TRUE(room()->GetShownLadyById(1));
    EXPECT_EQ(room()->GetShownLadyById(1)->Pose().position, (Vec2{100, 50}));
    EXPECT_FALSE(room()->GetShownLadyById(1)->isSelected);
    // The removed list has to be empty again once she is back, or she would count as present and
    // taken out at once.
    EXPECT_TRUE(room()->room->furnitureItemsRemoved.empty());
}

TEST_F(PartyRoomTest, OpeningTheGuestsKeepsThePieceSheChose) {
    Open();
    AnswerRoom();
    FurnitureItem* chair = room()->room->Find(Chairs, 11);
    room()->SelectFurnitureItem(chair);
    Tap("goGuestsBtn");
    EXPECT_TRUE(room()->node->Find("popupShowHideGuests")->IsActive());
    EXPECT_TRUE(chair->isSelected);
}

TEST_F(PartyRoomTest, NeitherAFigurelessGuestNorAnEleventhEntersTheRoom) {
    Open();
    AnswerRoom();
    room()->SelectGuestToShowHide(GuestRecord(3, -1));
    EXPECT_EQ(room()->ShownLadies().size(), 1);

    // Guest 1 and the nine ids from 20 to 28 make ten, the most that the room takes, so guest 40
    // is turned away.
    for (int id = 20; id < 29; ++id) room()->SelectGuestToShowHide(GuestRecord(id, id));
    EXPECT_EQ(room()->ShownLadies().size(), 10);
    room()->SelectGuestToShowHide(GuestRecord(40, 40));
    EXPECT_EQ(room()->ShownLadies().size(), 10);
    EXPECT_FALSE(room()->GetShownLadyById(40));
}

TEST_F(PartyRoomTest, PagesOfGuestsAreAskedForOneAtATimeAndASearchStartsOver) {
    Open();
    AnswerRoom();
    room()->GuestsRequest();
    Step();
    EXPECT_EQ(http.Waiting("party/guests/search").Field("offset"), "0");
    // 101 guests at 50 a page need three pages, the last with one guest.
    AnswerGuests(GuestEntry(1, 2101), 101);
    EXPECT_EQ(room()->TotalGuestsPages, 3);

    // The second call comes while the first one's page is still on its way and must not skip
    // ahead: the offset asked for is 50, not 100.
    room()->partyGuestsList.NextPage();
    room()->partyGuestsList.NextPage();
    Step();
    EXPECT_EQ(http.Waiting("party/guests/search").Field("offset"), "50");
    // A search drops the page under way: its answer would add guests of the whole list to the found ones.
    room()->OnGuestsSearchClick();
    Step();
    // The dropped page would bring guest 7, but only guest 2 of the search may end up in the list.
    // One found guest fits on a page, so there is no more to fetch.
    Answer("party/guests/search", R"({"data":{"guests_count":"101","guests":[{"id":"7","item_id":"-1"}]}})");
    AnswerGuests(GuestEntry(2, 2102), 1);
    ASSERT_EQ(room()->partyGuestsList.data.size(), 1);
    EXPECT_EQ(room()->partyGuestsList.data[0].id, 2);
    EXPECT_FALSE(room()->partyGuestsList.hasMore);
}

TEST_F(PartyRoomTest, ASearchOfOneCharacterIsRefused) {
    Open();
    AnswerRoom();
    const size_t sent = http.sent.size();
    room()->node->Find("inputAddHideGuestsSearch")->Get<InputField>()->SetText("a");
    room()->OnGuestsSearchClick();
    Step();
    EXPECT_EQ(http.sent.size(), sent);
}

TEST_F(PartyRoomTest, EndingEditModeForgetsWhatWasTakenOutSoThatNoLaterRoomGetsIt) {
    Open();
    AnswerRoom();
    // A piece taken out moves to the removed list, where a revert finds it. Ending the edit has to
    // empty that list along with the room, or this chair would follow her into the next party's
    // room.
    room()->DeleteFurnitureItem(room()->room->Find(Chairs, 11));
    EXPECT_EQ(room()->room->furnitureItemsRemoved.size(), 1);
    // The party's time ran out in edit mode.
    room()->ClearPartyEdit();
    EXPECT_TRUE(room()->room->Items().empty());
    EXPECT_TRUE(room()->room->furnitureItemsRemoved.empty());
    EXPECT_TRUE(room()->partyGuestsList.data.empty());

    Open(Role::Host, "104");
    AnswerRoom();
    room()->btnSave->onClick();
    Step();
    // The new room's four pieces, and not the chair of the other.
    EXPECT_EQ(http.Waiting("party/room/save").Field("items[3][id]"), "13");
    EXPECT_EQ(http.Waiting("party/room/save").Field("items[4][id]"), "");
    EXPECT_EQ(http.Waiting("party/room/save").Field("party_id"), "104");
}

TEST_F(PartyRoomTest, ARefusedSaveKeepsTheChangesAndAnAcceptedOneShowsTheNewPicture) {
    Open();
    AnswerRoom();
    FurnitureItem* chair = room()->room->Find(Chairs, 11);
    room()->SelectFurnitureItem(chair);
    chair->SetRotation(30);
    // The rotation is set on the piece directly, past the editor's own controls, so the change is
    // flagged by hand.
    chair->haveChanged = true;
    room()->btnSave->onClick();
    Answer("party/room/save", R"({"status":"0","message":"No."})");
    Step();
    EXPECT_TRUE(room()->IsChanged());

    // A revert after the refusal goes back to the room as loaded, not as sent.
    Revert();
    // A piece whose entry names no rotation reads as 360 here and not as 0.
    EXPECT_EQ(chair->Pose().rotation, 360);
    EXPECT_FALSE(room()->IsChanged());

    chair->SetRotation(45);
    chair->haveChanged = true;
    room()->btnSave->onClick();
    // An accepted save becomes the state to revert to, so the later revert leaves the chair at 45.
    Answer("party/room/save", R"({"status":"1","room_image":"img/party/room/103-1.jpg"})");
    Step();
    EXPECT_FALSE(room()->IsChanged());
    EXPECT_EQ(runningParty->currentParty->partyImageUrl, "img/party/room/103-1.jpg");
    Revert();
    EXPECT_EQ(chair->Pose().rotation, 45);
}

TEST_F(PartyRoomTest, EachPieceIsSentFieldByFieldInOrderAndEachBackgroundWithTheDepthOfItsPlace) {
    Open();
    const std::string furniture = fmt::format("[{},{},{}]", Piece(11, "6", 1), Piece(13, "9", 0), Piece(14, "17", 0));
    Answer("party/room/data", fmt::format(R"({{"used_items":{{"furniture":{},"view":{{}}}}}})", furniture));
    AnswerGuests("", 0);
    room()->btnSave->onClick();
    Step();
    const FakeHttp::Exchange& sent = http.Waiting("party/room/save");
    // The form is an ordered list, so the names are collected with the items[0] prefix cut off and
    // compared as a sequence; a field that is missing, added or moved fails the test.
    std::vector<std::string> chairFields;
    for (const FormField& field : *sent.request.form)
        if (field.name.starts_with("items[0]"))
            chairFields.push_back(field.name.substr(std::string("items[0]").size()));
    EXPECT_EQ(chairFields, (std::vector<std::string>{"[id]", "[type]", "[category]", "[misc_type]", "[scale]",
                                                     "[flipped]", "[rotation]", "[item_id]", "[color]", "[num]",
                                                     "[x_pos]", "[y_pos]", "[z-index]"}));
    // The floor and the wallpaper were both read at depth 0; each is sent with the depth it took from its place
    // among the backgrounds once shown, whichever of them is drawn behind the other.
    EXPECT_EQ(sent.Field("items[2][id]"), "14");
    // The two backgrounds may take their places in either order, so the expected depth is read
    // from the node's sibling index and not written down as a number.
    for (const auto& [background, id] : {std::pair{"items[1]", 13}, std::pair{"items[2]", 14}}) {
        const FurnitureItem* shown = room()->room->Find(id == 13 ? Floors : Wallpapers, id);
        ASSERT_TRUE(shown) << background;
        EXPECT_EQ(sent.Field(std::string(background) + "[z-index]"), std::to_string(shown->node->SiblingIndex()))
            << background;
        EXPECT_EQ(shown->data.current_depth, shown->node->SiblingIndex()) << background;
    }
    // A piece keeps the depth that it was sent with, less the furniture's base.
    EXPECT_EQ(room()->room->Find(Chairs, 11)->data.current_depth, std::stoi(sent.Field("items[0][z-index]")) - 100);
}

TEST_F(PartyRoomTest, NothingToSaveMarksTheRoomUnchangedAndARevertStillTakesAwayWhatSheAdded) {
    Open();
    AnswerRoom();
    room()->room->Add({.id = 41, .item_type = Chairs, .img_url = {"41.png"}});
    room()->DeleteFurnitureItem(room()->room->Find(Sofas, 12));
    ASSERT_TRUE(room()->btnSave->IsActive());
    room()->btnSave->onClick();
    // A bare false means that there was nothing to save: the room counts as unchanged and the save
    // button goes, but the state to revert to stays the loaded room. So the revert still drops
    // chair 41 and brings sofa 12 back.
    Answer("party/room/save", "false");
    Step();
    EXPECT_FALSE(room()->IsChanged());
    EXPECT_FALSE(room()->btnSave->IsActive());
    Revert();
    EXPECT_FALSE(room()->room->Find(Chairs, 41));
    EXPECT_TRUE(room()->room->Find(Sofas, 12));
}

TEST_F(PartyRoomTest, ARevertTakesAMovedPieceBackToWhereItWasLastSent) {
    Open();
    const std::string furniture =
        fmt::format("[{},{}]", Piece(11, "6", 1, R"("x_pos":"12.5","y_pos":"13.5")"), Piece(13, "9", 0));
    Answer("party/room/data", fmt::format(R"({{"used_items":{{"furniture":{},"view":{{}}}}}})", furniture));
    AnswerGuests("", 0);
    FurnitureItem* chair = room()->room->Find(Chairs, 11);
    chair->SetRotation(30);
    chair->haveChanged = true;
    room()->btnSave->onClick();
    Answer("party/room/save", R"({"status":"0","message":"No."})");
    Step();
    Revert();
    // Positions come back as whole numbers, halves going to the even neighbour: 12.5 becomes 12
    // and 13.5 becomes 14, where rounding halves up would give 13 and 14. The rotation of 30 was
    // refused by the server, so it falls back to 360.
    EXPECT_EQ(chair->Pose().position, (Vec2{12, 14}));
    EXPECT_EQ(chair->Pose().rotation, 360);
}

TEST_F(PartyRoomTest, ACleanUpPutsBackTheDefaultFloorAndWallpaperAlone) {
    Open();
    // A chair, a floor, a wallpaper, a window and a view. Only the floor and the wallpaper have a
    // default to return to, with id 0, so the other three leave nothing in their place.
    const std::string furniture = fmt::format("[{},{},{},{},{}]", Piece(11, "6", 1), Piece(13, "9", 0),
                                              Piece(14, "17", 0), Piece(15, "19", 1), Piece(16, "22", 0));
    Answer("party/room/data", fmt::format(R"({{"used_items":{{"furniture":{},"view":{{}}}}}})", furniture));
    AnswerGuests("", 0);
    room()->btnCleanUp->onClick();
    Confirm();
    EXPECT_EQ(Shown(), (std::vector<std::pair<FurnitureType, int>>{{Floors, 0}, {Wallpapers, 0}}));
    EXPECT_TRUE(room()->btnSave->IsActive());
}

TEST_F(PartyRoomTest, ABridesmaidsPhotoSavesNothing) {
    Open(Role::Bridesmaid);
    runningParty->isInPhotoMode = true;
    AnswerRoom();
    FurnitureItem* sofa = room()->room->Find(Sofas, 12);
    room()->SelectFurnitureItem(sofa);
    Tap("btnFlip");
    EXPECT_TRUE(room()->btnRevert->IsActive());
    // The flip counts as a change, hence the revert button, but in a bridesmaid's photo mode no
    // save is offered.
    EXPECT_FALSE(room()->btnSave->IsActive());

    std::string answered;
    room()->TakeBridesmaidPhoto({owner, [&](const Json& answer) { answered = answer.Serialize(); }});
    Step();
    // The photo sends the pieces as they stand on the screen, the flip included; the sofa is
    // items[1]. It is not a save, so a revert afterwards still undoes the flip.
    EXPECT_EQ(http.Waiting("party/take/photo/bridesmaid").Field("items[1][flipped]"), "1");
    Answer("party/take/photo/bridesmaid", R"({"status":"1"})");
    Step();
    EXPECT_NE(answered, "");
    Revert();
    EXPECT_FALSE(sofa->Pose().flipped);
}

TEST_F(PartyRoomTest, TwoFloorsInTurnRevertToTheSavedOne) {
    Open();
    AnswerRoom();
    // Floor 31 pushes out the saved 13, and 32 pushes out 31. The revert has to bring back 13
    // alone and not 31, which was not saved.
    for (const int id : {31, 32}) room()->room->Add({.id = id, .item_type = Floors, .img_url = {"f.png"}});
    Revert();
    const auto shown = Shown();
    EXPECT_EQ(std::ranges::count(shown, std::pair{Floors, 13}), 1);
    EXPECT_EQ(std::ranges::count_if(shown, [](const auto& each) { return each.first == Floors; }), 1);
}

TEST_F(PartyRoomTest, TheDecorationStepFurnishesThePlanningsRoomWithoutTouchingAnyParty) {
    Open();
    AnswerRoom();
    // From here the editor works on the planning's room, with routes of its own for loading,
    // furniture types and saving; the party opened before must stay as it is.
    runningParty->isPartyDecorationStep = true;
    room()->GetPartyPlanningRoomDecoration();
    Step(2);
    EXPECT_FALSE(room()->goGuestsBtn->IsActive());
    Answer("party/planning/decorate/get/room", fmt::format(R"({{"furniture":[{}],"view":{{}}}})", Piece(5, "6", 0)));
    Step();
    EXPECT_TRUE(room()->room->furnitureItemsRemoved.empty());
    EXPECT_EQ(room()->ShownLadies().size(), 0);
    Answer("party/planning/decorate/get/types", R"([{"type":"6","count":"2"},{"type":"25","count":"30"}])");
    Step();

    room()->room->Find(Chairs, 5)->Flip();
    room()->room->Find(Chairs, 5)->haveChanged = true;
    room()->btnSave->onClick();
    Step();
    EXPECT_EQ(http.Waiting("party/planning/decorate/save/room").Field("step"), "decorate");
    // The planning's save names a step in place of a party, and the picture in its answer is not
    // written to the party that is loaded.
    EXPECT_EQ(http.Waiting("party/planning/decorate/save/room").Field("party_id"), "");
    Answer("party/planning/decorate/save/room", R"({"status":"1","room_image":"img/planned.jpg"})");
    Step();
    EXPECT_EQ(runningParty->currentParty->partyImageUrl, "");
}

TEST_F(PartyRoomTest, TheStorageTellsTheGuideWhatSheDoesInTheDecorationStep) {
    struct : TutorialPort {
        bool Exists() const override { return true; }
    } overlay;
    Ports::tutorial.Bind(owner, overlay);
    TutorialData.isEnabled = true;
    std::string heard;
    TutorialHooks& hooks = Ports::tutorialHooks;
    // A hook adds its letter when it fires, so heard records both the order and the number of
    // calls: scik is categories shown, category chosen, item chosen and colour chosen, once each.
    // letter is captured by copy because it ends with its round of the loop.
    for (auto [hook, letter] : {std::pair{&hooks.onApartmentShowCategories, 's'},
                                {&hooks.onApartmentItemsCategorySelected, 'c'},
                                {&hooks.onApartmentInventoryItemSelected, 'i'},
                                {&hooks.onApartmentInventoryItemColorSelected, 'k'}})
        hook->action = {owner, [&heard, letter] { heard += letter; }};

    runningParty->isPartyDecorationStep = true;
    runningParty->SetActive(true);
    room()->SetEditContainersActive(true);
    room()->GetPartyPlanningRoomDecoration();
    Step(2);
    Answer("party/planning/decorate/get/room", R"({"furniture":[],"view":{}})");
    Answer("party/planning/decorate/get/types", R"([{"type":"6","count":"2"}])");
    Step();
    room()->OnInventoryClick();
    RunFor(0.5);
    TapCategory(Chairs);
    EXPECT_EQ(http.Waiting("party/planning/decorate/get/items").Field("category"), "6");
    Answer("party/planning/decorate/get/items",
           R"([{"id":"601","item_id":"9121","type":"6","images":["c-$color.png"],"colors":{"5":["601"]}}])");
    RunFor(0.5);
    Ref item = room()->partyStorage->node->Find("itemsList")->GetInChildren<StorageItemCellView>();
    ASSERT_TRUE(item);
    item->node->Get<Button>()->onClick();
    Step();
    room()->partyStorage->colorPicker->node->Find("colorCell")->Get<Button>()->onClick();
    Step();
    EXPECT_EQ(heard, "scik");
    EXPECT_TRUE(room()->room->Find(Chairs, 601));
}

TEST_F(PartyRoomTest, TheStorageListsWhatTheRoomLeavesAndNeverWaitsOnAnEmptyAnswer) {
    // A category is listed while some of its count is not used, a missing used standing for none:
    // the chairs, 1 of 1, are gone, while the decorations, 1 with no used, can be tapped.
    Open();
    // The chair of the room was the only one, so its category is used up.
    AnswerRoom(
        R"([{"type":"6","count":"1","used":"1"},{"type":"15","count":"2","used":"1"},{"type":"8","count":"1"}])");
    room()->OnInventoryClick();
    RunFor(0.5);
    EXPECT_FALSE(room()->partyStorage->CategoryCell(Chairs));
    TapCategory(Decorations);
    // An empty list has to end the waiting, or the next tap on the category would be ignored; the
    // second request proves that it was taken.
    Answer("party/room/inventory/category", "[]");
    RunFor(0.5);
    TapCategory(Decorations);
    EXPECT_EQ(http.Waiting("party/room/inventory/category").Field("category_id"), "8");
    Answer("party/room/inventory/category", "[]");
    RunFor(0.5);

    // A refused save leaves the saved counts alone, so that a revert puts the chair back and uses its category up.
    room()->DeleteFurnitureItem(room()->room->Find(Chairs, 11));
    room()->btnSave->onClick();
    Answer("party/room/save", R"({"status":"0","message":"No."})");
    Step();
    Revert();
    room()->OnInventoryClick();
    RunFor(0.5);
    EXPECT_FALSE(room()->partyStorage->CategoryCell(Chairs));

    // After a clean-up nothing of the storage stands in the room; a revert counts the saved pieces again.
    room()->btnCleanUp->onClick();
    Confirm();
    room()->OnInventoryClick();
    RunFor(0.5);
    // The clean-up took the chair out of the room, so the storage offers it again until the revert
    // below puts it back.
    EXPECT_TRUE(room()->partyStorage->CategoryCell(Chairs));
    EXPECT_TRUE(room()->btnSave->IsActive());
    Revert();
    room()->OnInventoryClick();
    RunFor(0.5);
    EXPECT_FALSE(room()->partyStorage->CategoryCell(Chairs));

    // Another party's categories replace these altogether.
    room()->partyStorage->GetFurnitureCategoriesRequestDone(Json::Parse(R"([{"type":"16","count":"4"}])"));
    RunFor(0.5);
    EXPECT_FALSE(room()->partyStorage->CategoryCell(Sofas));
    EXPECT_TRUE(room()->partyStorage->CategoryCell(Tables));
}

TEST_F(PartyRoomTest, APetFromTheStorageComesInColourZeroAndTheCommonViewInTheOwnedPieceFirst) {
    Open();
    AnswerRoom(R"([{"type":"13","count":"1"},{"type":"22","count":"2"}])");
    room()->OnInventoryClick();
    RunFor(0.5);
    TapCategory(Pets);
    Answer("party/room/inventory/category",
           R"([{"id":"77","item_id":"5077","type":"pet","misc_type":"pet","images":["p-$color.png"]}])");
    RunFor(0.5);
    Ref cell = room()->partyStorage->node->Find("itemsList")->GetInChildren<StorageItemCellView>();
    ASSERT_TRUE(cell);
    cell->node->Get<Button>()->onClick();
    Step();
    FurnitureItem* pet = room()->room->Find(Pet, 77);
    ASSERT_TRUE(pet);
    // The item has no colours, so $color in its picture becomes 0.
    EXPECT_EQ(pet->data.img_url, (std::vector<std::string>{"p-0.png"}));

    room()->OnInventoryClick();
    RunFor(0.5);
    TapCategory(Views);
    // Colour 1 holds the common view 0 and her own piece 5. The pick of that colour has to place
    // 5, so that the piece she owns goes up before the common one.
    Answer("party/room/inventory/category",
           R"([{"id":"0","item_id":"22","type":"22","images":["v-$color.png"],"colors":{"1":["0","5"]}}])");
    RunFor(0.5);
    cell = room()->partyStorage->node->Find("itemsList")->GetInChildren<StorageItemCellView>();
    ASSERT_TRUE(cell);
    cell->node->Get<Button>()->onClick();
    Step();
    room()->partyStorage->colorPicker->node->Find("colorCell")->Get<Button>()->onClick();
    Step();
    EXPECT_TRUE(room()->room->Find(Views, 5));
}

TEST_F(PartyRoomTest, TheDepthSliderRunsOverThePiecesThatStandInTheRoom) {
    Open();
    AnswerRoom();
    // The sofa is taken out before btnDepth opens the slider, since a range that still counted it
    // would come out too long.
    room()->DeleteFurnitureItem(room()->room->Find(Sofas, 12));
    room()->SelectFurnitureItem(room()->room->Find(Chairs, 11));
    Tap("btnDepth");
    // The chair and the guest stand in the room; the sofa waits hidden for a revert.
    EXPECT_EQ(room()->node->Find("sliderFurnitures")->Get<Slider>()->MaxValue(), 3);
}

TEST_F(PartyRoomTest, ASecondCategoryIsTakenOnlyOnceTheItemsHaveSlidIn) {
    Open();
    AnswerRoom(R"([{"type":"6","count":"3","used":"1"},{"type":"8","count":"1"}])");
    room()->OnInventoryClick();
    RunFor(0.5);
    // The first two taps follow each other before the items are answered, and a third comes after
    // the answer but before the list has had time to slide in. Just one of the three may send a
    // request; the log counts answered ones too.
    TapCategory(Chairs);
    TapCategory(Decorations);
    Answer("party/room/inventory/category",
           R"([{"id":"601","item_id":"9121","type":"6","images":["c-$color.png"],"colors":{"5":["601"]}}])");
    Step();
    TapCategory(Decorations);
    const auto isItemsRequest = [](const auto& sent) {
        return sent.request.url.find("party/room/inventory/category") != std::string::npos;
    };
    EXPECT_EQ(std::ranges::count_if(http.sent, isItemsRequest), 1);
}

TEST_F(PartyRoomTest, AWallpaperStaysChosenWhilePiecesOfItAreLeft) {
    Open();
    AnswerRoom(R"([{"type":"17","count":"3"}])");
    room()->OnInventoryClick();
    RunFor(0.5);
    TapCategory(Wallpapers);
    // The first item has two pieces of its colour, 701 and 702, so placing one leaves 702 and the
    // border stays. The second has 704 alone, so placing it uses the item up and clears the
    // border.
    Answer("party/room/inventory/category",
           R"([{"id":"701","item_id":"9171","type":"17","images":["w-$color.png"],"colors":{"3":["701","702"]}},)"
           R"({"id":"704","item_id":"9174","type":"17","images":["v-$color.png"],"colors":{"4":["704"]}}])");
    RunFor(0.5);
    const auto cells = [this] {
        return room()->partyStorage->node->Find("itemsList")->GetAllInChildren<StorageItemCellView>();
    };
    const auto bordered = [&] {
        return std::ranges::count_if(cells(), [](auto* cell) {
            // cell is declared auto, so its type is a dependent one and the call to GetInChildren
            // needs the template keyword.
            return cell->node->template GetInChildren<ItemThumbView>()->imgBorderEffect->Alpha() > 0;
        });
    };
    const auto placeFirstColour = [this] {
        room()->partyStorage->colorPicker->node->Find("colorCell")->Get<Button>()->onClick();
        RunFor(0.5);
    };
    cells().at(0)->node->Get<Button>()->onClick();
    Step();
    placeFirstColour();
    EXPECT_TRUE(room()->room->Find(Wallpapers, 701));
    EXPECT_EQ(bordered(), 1);

    // Her last piece of an item takes the selection with it.
    cells().at(1)->node->Get<Button>()->onClick();
    Step();
    placeFirstColour();
    EXPECT_TRUE(room()->room->Find(Wallpapers, 704));
    EXPECT_EQ(bordered(), 0);
}

TEST(PartyRoomPieceTest, OnlyTheCommonViewsFirstColourTakesBackItsPieceAsOne) {
    struct Case {
        const char* entry;
        StorageItemData::Pieces colors;
    };
    // For the common view, type 22 with id 0 or no id, the 0 in colour 1 is taken out and a 1
    // stands last, without a double: 0, 5 becomes 5, 1, and 1, 0 becomes 1. Colour 2 keeps its 0.
    // The other rows miss one condition apiece, by another id, no 0 in the list or another type,
    // and stay as they came.
    const Case cases[] = {
        {R"({"id":"0","type":"22","colors":{"1":["0","5"],"2":["0"]}})", {{1, {"5", "1"}}, {2, {"0"}}}},
        {R"({"type":"22","colors":{"1":["1","0"]}})", {{1, {"1"}}}},
        {R"({"id":"3","type":"22","colors":{"1":["0","5"]}})", {{1, {"0", "5"}}}},
        {R"({"id":"0","type":"22","colors":{"1":["4","5"]}})", {{1, {"4", "5"}}}},
        {R"({"id":"0","type":"15","colors":{"1":["0","5"]}})", {{1, {"0", "5"}}}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(ReadPartyStorageItem(Json::Parse(each.entry)).colorsDictionary, each.colors) << each.entry;
}

TEST(PartyRoomPieceTest, APieceThatNamesItsPictureShowsThatOneAlone) {
    struct Case {
        const char* entry;
        std::optional<std::vector<std::string>> pictures;
    };
    // A named img_url wins over the layers in images; without it the images are taken whole and in
    // order. The third row has an img_url but no images, and that makes no piece at all.
    const Case cases[] = {
        {R"({"id":"1","type":"guest","img_url":"figure.png","images":["layer.png","other.png"]})",
         std::vector<std::string>{"figure.png"}},
        {R"({"id":"2","type":"6","images":["chair.png","cushion.png"]})",
         std::vector<std::string>{"chair.png", "cushion.png"}},
        {R"({"id":"3","type":"6","img_url":"chair.png"})", std::nullopt},
    };
    for (const Case& each : cases) {
        const std::optional<FurnitureData> piece = ReadPartyPiece(Json::Parse(each.entry));
        ASSERT_EQ(piece.has_value(), each.pictures.has_value()) << each.entry;
        if (piece) EXPECT_EQ(piece->img_url, *each.pictures) << each.entry;
    }
}

// A name may arrive with HTML entities, which are decoded on reading; the guest's figure then
// takes over the plain name.
TEST(PartyRoomPieceTest, AGuestsNameReadsAsSheWroteIt) {
    const std::optional<PartyGuestData> guest = ReadRoomGuest(Json::Parse(R"({"id":"4","name":"Ann &amp; Co"})"));
    ASSERT_TRUE(guest);
    EXPECT_EQ(guest->name, "Ann & Co");
    EXPECT_EQ(GuestFigure(*guest).item_name, "Ann & Co");
}

} // namespace

} // namespace velmora
