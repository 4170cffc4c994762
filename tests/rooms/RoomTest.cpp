/*
 * Loads a room from JSON into the editor prefab and checks the drawing order, the fields sent back
 * for saving, and what reverting and cleaning up leave behind. The fixture loads the same contents
 * before each of its tests and reads the order of the pieces from the node tree. The other tests
 * need no room: they check how single entries are parsed and where the placement functions put a
 * piece.
 */
#include <fmt/format.h>

#include "engine/templates/Templates.h"
#include "rooms/furniture/Room.h"
#include "support/ui_kit/KitTest.h"

namespace velmora {

namespace {

using enum FurnitureType;

// Builds one furniture entry as JSON. Numbers come as text, with a decimal comma in some and a
// point in others, and both must be understood. Doubled braces are how fmt writes a single one.
std::string Entry(int id, std::string_view type, int depth) {
    return fmt::format(
        R"({{"id":{},"type":"{}","z-index":{},"scale":"0,5","rotation":90,"x_pos":"10,5","y_pos":"11.5",)"
        R"("images":["{}.png"]}})",
        id, type, depth, id);
}

class RoomTest : public KitTest {
protected:
    // `room` has its value by now, as member initializers run before the constructor's body.
    RoomTest() { Load(); }

    /// Three sofas, of which two share a depth, and a floor.
    void Load() {
        const std::string answer = fmt::format(
            R"({{"furniture":[{},{},{},{},{{"type":"15"}}],"view":{{"id":1,"images":["a.jpg"]}},"requiredWallpaper":"TRUE"}})",
            Entry(3, "15", 105), Entry(1, "15", 101), Entry(2, "15", 101), Entry(9, "9", 0));
        room->Load(RoomContents::Parse(Json::Parse(answer)).value());
    }

    /// The ids of all that is drawn, from back to front.
    std::vector<int> Drawn() const {
        std::vector<int> ids;
        for (const FurnitureItem* item : room->node->GetAllInChildren<FurnitureItem>()) ids.push_back(item->data.id);
        return ids;
    }

    // From back to front. Sofas 1 and 2 share depth 101 and stand in the order in which they were
    // listed, while 3, listed first, comes last with its 105.
    const std::vector<int> loaded{9, 0, 1, 2, 3};
    Room* room = Templates::Create("Prefabs/Rooms/Editor", Root())->GetInChildren<Room>();
};

TEST_F(RoomTest, LoadsInDepthOrderAndLeavesNothingOfARoomThatWasStillLoading) {
    EXPECT_EQ(Drawn(), loaded);
    // The second Load meets pieces that are still loading. If any of them stayed, ids would turn
    // up twice.
    ASSERT_TRUE(room->IsLoading());
    Load();
    EXPECT_EQ(Drawn(), loaded);
    EXPECT_FALSE(room->HasChanges());
}

TEST_F(RoomTest, SendsClockwiseAnglesAndRoundsHalvesToEven) {
    const PostFields fields = room->Find(Sofas, 2)->SavedFields();
    const std::map<std::string, std::string> sent(fields.begin(), fields.end());
    // The server's angle runs the other way: 90 is held as 360 - 90 = 270 and sent as 90 again.
    // Halves go to the even neighbour, so 10.5 is sent as 10 and 11.5 as 12.
    EXPECT_EQ(room->Find(Sofas, 2)->node->Rotation(), 270);
    EXPECT_EQ(sent.at("rotation"), "90");
    EXPECT_EQ(sent.at("scale"), "0.5");
    EXPECT_EQ(sent.at("x_pos"), "10");
    EXPECT_EQ(sent.at("y_pos"), "12");
    EXPECT_EQ(Room::SavedDepth(*room->Find(Sofas, 2)), 101);
}

TEST_F(RoomTest, RevertRestoresWhatWasLastSaved) {
    FurnitureItem* sofa = room->Find(Sofas, 1);
    sofa->SetRotation(30);
    sofa->SetScale(0.8f);
    sofa->Flip();
    // Brings sofa 1 to the front, which is the order that Revert must restore later.
    room->SetDepth(sofa, 4);
    room->MarkSaved();
    const FurniturePose saved = sofa->Pose();

    sofa->SetRotation(60);
    sofa->Flip();
    // Depth 0 puts sofa 3 behind the other sofa, but still in front of the floor.
    room->SetDepth(room->Find(Sofas, 3), 0);
    room->Remove(sofa);
    // A new floor takes the place of floor 9 instead of joining it.
    room->Add({.id = 8, .item_type = Floors, .img_url = {"8.png"}});
    room->SetView({.id = 7, .img_url = "b.jpg", .haveChanged = true});
    EXPECT_EQ(Drawn(), (std::vector{0, 8, 3, 2}));

    room->Revert();
    EXPECT_EQ(Drawn(), (std::vector{9, 0, 2, 3, 1}));
    // `sofa` was removed and is still used here, so a removed piece has to stay alive for as long
    // as Revert can bring it back.
    EXPECT_EQ(sofa->Pose(), saved);
    EXPECT_EQ(room->roomView.id, 1);
    EXPECT_FALSE(room->HasChanges());
}

TEST_F(RoomTest, CleanUpLeavesTheDefaultsAndRemovesOnlyWhatWasSaved) {
    room->Add({.id = 4, .item_type = Sofas, .img_url = {"4.png"}});
    room->CleanUp(true);
    EXPECT_EQ(Drawn(), (std::vector{0, 0}));
    // The four are 9, 1, 2 and 3. Sofa 4 was added but not saved, so its removal is not recorded.
    EXPECT_EQ(room->furnitureItemsRemoved.size(), 4);
    room->Revert();
    EXPECT_EQ(Drawn(), loaded);
}

TEST(RoomEntryTest, AFloorAndAWallpaperFillTheirPartOfTheRoomAndAViewStandsWhereItWasSaved) {
    const FurniturePose asSaved{.position = {10.5f, 11.5f}, .rotation = 270, .scale = 0.5f};
    // Types 9 and 17 ignore the position, rotation and scale of their entry, while 22 and 19 take
    // them over, with the angle turned round to 270.
    const std::pair<const char*, FurniturePose> cases[] = {
        {"9", {.position = {0, 420}}},
        {"17", {}},
        {"22", asSaved},
        {"19", asSaved},
    };
    for (const auto& [type, pose] : cases)
        EXPECT_EQ(FurnitureData::Parse(Json::Parse(Entry(5, type, 0)))->pose, pose) << type;
}

// A piece placed new at the far end of the room comes back inside it, whole, and moves no further than it must.
TEST(FurniturePlacement, APieceStandsWholeInsideTheRoom) {
    struct Case {
        Vec2 position, size, placed;
    };
    // A piece that reaches past the far edge is moved back by just the excess, one at -40 comes to
    // 0, and one that fits stays put. The piece of 2000 by 900 leaves no space to move and goes to
    // 0, 0.
    const Case cases[] = {
        {{1139, 315}, {626, 259}, {kRoomSize.x - 626, 315}},
        {{1139, 315}, {300, 400}, {kRoomSize.x - 300, kRoomSize.y - 400}},
        {{100, 200}, {300, 200}, {100, 200}},
        {{-40, 15}, {300, 200}, {0, 15}},
        {{900, 100}, {2000, 900}, {0, 0}},
    };
    for (const Case& c : cases) {
        const Vec2 placed = FurnitureItem::WholeInRoom(c.position, c.size);
        EXPECT_EQ(placed.x, c.placed.x) << c.position.x;
        EXPECT_EQ(placed.y, c.placed.y) << c.position.y;
    }
}

// A new piece stands in the middle of the part of the room that she sees, zoomed in, whole in the room too.
TEST(FurniturePlacement, ANewPieceStandsWholeInTheView) {
    struct Case {
        float left, right;
        Vec2 position, size, placed;
    };
    // Only x is centred in the view: for 400 to 940 the middle is 670, and half of 300 less gives
    // 520. The edges of the room come before the middle of the view, as the fourth case shows.
    const Case cases[] = {
        {400, 940, {400, 315}, {300, 200}, {520, 315}},
        {0, 540, {0, 315}, {300, 400}, {120, kRoomSize.y - 400}},
        {1000, kRoomSize.x, {1000, 315}, {300, 200}, {1020, 315}},
        {1000, kRoomSize.x, {1000, 315}, {626, 259}, {kRoomSize.x - 626, 315}},
        {0, kRoomSize.x, {0, 100}, {2000, 900}, {0, 0}},
    };
    for (const Case& c : cases) {
        const Vec2 placed = FurnitureItem::WholeInView(c.position, c.size, c.left, c.right);
        EXPECT_EQ(placed.x, c.placed.x) << c.left << " " << c.size.x;
        EXPECT_EQ(placed.y, c.placed.y) << c.left << " " << c.size.y;
    }
}

} // namespace

} // namespace velmora
