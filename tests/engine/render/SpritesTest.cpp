#include "engine/render/Sprites.h"

#include "GraphicsTest.h"
#include "platform/pictures/PictureCodec.h"
#include "support/base/ExpectedErrors.h"
#include "support/engine/MarkupTest.h"

namespace velmora {
namespace {

class SpritesTest : public MarkupTest {
protected:
    static void WriteFile(const std::string& path, const std::string& bytes) {
        const std::filesystem::path file = Assets::Find("").value() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
};

TEST_F(SpritesTest, ASheetHasItsOwnPicturesInCountingOrderWithTheirDetails) {
    for (const std::string name : {"Frame10", "Frame2", "Inner/Frame1"}) {
        WriteFile("Sheet/" + name + ".png", EncodePng(Filled(40, 20, kRed)));
    }
    WriteFile("Sheet/Frame2.sprite", R"({"density": 2, "pivot": [0.25, 1], "border": [1, 2, 3, 4]})");

    const std::vector<SpritePtr> sheet = Sprites::LoadAll("Sheet");
    ASSERT_EQ(sheet.size(), 2);
    EXPECT_EQ(sheet[0], Sprites::Load("Sheet/Frame2"));
    EXPECT_EQ(sheet[0]->Size(), (Vec2{20, 10}));
    EXPECT_EQ(sheet[0]->pivot, (Vec2{0.25f, 1}));
    EXPECT_EQ(sheet[0]->border, (Insets{.top = 4, .right = 3, .bottom = 2, .left = 1}));
    EXPECT_EQ(sheet[1]->name, "Frame10");
    EXPECT_EQ(sheet[1]->Size(), (Vec2{40, 20}));
}

TEST_F(SpritesTest, OnlyABrokenOrRequiredPictureIsAnError) {
    WriteFile("Broken.png", "not a picture");
    EXPECT_EQ(Sprites::Find("Absent"), nullptr);

    const ExpectedErrors errors;
    EXPECT_EQ(Sprites::Find("Broken"), nullptr);
    EXPECT_EQ(Sprites::Load("Absent"), nullptr);
    EXPECT_EQ(Create(R"(<Image sprite="Absent"/>)"), nullptr);
    EXPECT_EQ(errors.messages.size(), 3);
}

TEST_F(SpritesTest, ABackdropIsFreedWithTheLastScreenThatShowsIt) {
    WriteFile("Backdrop.png", EncodePng(Filled(400, 400, kBlue)));
    Node* screen = Create(R"(<Image sprite="Backdrop"/>)");
    const std::weak_ptr backdrop = screen->Get<Image>()->GetTexture();
    EXPECT_EQ(engine.GetRenderer().QuadCount(), 1);
    EXPECT_FALSE(backdrop.expired());

    screen->Destroy();
    Step();
    EXPECT_TRUE(backdrop.expired());
    EXPECT_EQ(engine.GetRenderer().QuadCount(), 0);
}

} // namespace
} // namespace velmora
