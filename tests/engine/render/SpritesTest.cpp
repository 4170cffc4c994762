#include "engine/render/Sprites.h"

#include "GraphicsTest.h"
#include "platform/desktop/Desktop.h"
#include "platform/pictures/PictureCodec.h"
#include "support/base/ExpectedErrors.h"
#include "support/engine/MarkupTest.h"

namespace velmora {
namespace {

/// A base that comes first, so that the context outlives the engine.
struct WithContext {
    std::unique_ptr<Window> window = OpenDesktopWindow({.width = 16, .height = 16, .isOffscreen = true});
};

class SpritesTest : WithContext, public MarkupTest {
protected:
    static void WriteFile(const std::string& path, const std::string& bytes) {
        const std::filesystem::path file = Assets::Find("").value() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    /// What the asset build writes of an opaque picture.
    static std::string CutoutOf(const Bitmap& bitmap) {
        const std::array<int, 10> head{bitmap.width, bitmap.height, 0, 0, bitmap.width, bitmap.height, 0, 0,
                                       bitmap.width, bitmap.height};
        return std::string(reinterpret_cast<const char*>(head.data()), sizeof head) +
               std::string(bitmap.pixels.begin(), bitmap.pixels.end());
    }

    /// The colour in the middle of what the node shows, drawn at one pixel to a unit.
    Color Shown(Node& node) {
        const TexturePtr shot = Texture::Create(engine.GetRenderer().Capture(node));
        return shot->PixelAt(shot->Width() / 2, shot->Height() / 2);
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

TEST_F(SpritesTest, APictureIsDrawnFromTheLeastVersionThatIsFineEnough) {
    // Each version has a colour of its own, so that a capture shows which one is drawn.
    WriteFile("Versions.png", EncodePng(Filled(16, 16, kRed)));
    WriteFile("Versions.sprite", R"({"density": 2, "smaller": [1, 0.5]})");
    WriteFile("Versions@1.cutout", CutoutOf(Filled(8, 8, kGreen)));
    WriteFile("Versions@0.5.cutout", CutoutOf(Filled(4, 4, kBlue)));

    const SpritePtr finest = Sprites::Load("Versions");
    EXPECT_EQ(finest->density, 2);
    for (const auto& [density, expected] :
         std::vector<std::pair<float, float>>{{0.3f, 0.5f}, {0.5f, 0.5f}, {0.7f, 1}, {1.5f, 2}, {9, 2}}) {
        const SpritePtr version = Sprites::AtDensity(finest, density);
        EXPECT_EQ(version->density, expected) << density;
        EXPECT_EQ(version->Size(), finest->Size());
        EXPECT_EQ(Sprites::Finest(version), finest);
    }
    const SpritePtr made = Sprite::Create(Filled(4, 4, kRed));
    EXPECT_EQ(Sprites::AtDensity(made, 1), made);

    // The shader takes about 1.3 texels to a pixel where it can. A node that is scaled down is drawn for its size.
    Node* image = Create(R"(<Image sprite="Versions" fit="contain"/>)");
    image->SetAnchors({}, {});
    for (const auto& [size, scale, expected] : std::vector<std::tuple<float, float, Color>>{
             {8, 1, kRed}, {3, 1, kBlue}, {6, 1, kGreen}, {6, 0.5f, kGreen}, {3, 4, kRed}}) {
        image->SetSizeDelta({size, size});
        image->SetScale(scale);
        EXPECT_EQ(Shown(*image), expected) << size << " " << scale;
    }
}

TEST_F(SpritesTest, AHiddenImageGivesUpTheRoomOfTheVersionThatItDrewAndTakesItAgainWhenShown) {
    // A page that a panel keeps hidden for later would otherwise hold its icons' room in an atlas.
    WriteFile("Hidden.png", EncodePng(Filled(16, 16, kRed)));
    WriteFile("Hidden.sprite", R"({"density": 2, "smaller": [0.5]})");
    WriteFile("Hidden@0.5.cutout", CutoutOf(Filled(4, 4, kBlue)));
    Node* page = Create(R"(<Node><Image name="icon" sprite="Hidden" fit="contain"/></Node>)");
    Node* icon = page->Find("icon");
    icon->SetAnchors({}, {});
    icon->SetSizeDelta({3, 3});
    EXPECT_EQ(Shown(*icon), kBlue);
    const SpritePtr version = Sprites::AtDensity(Sprites::Load("Hidden"), 0.5f);
    EXPECT_TRUE(version->texture->HasRoom());

    page->SetActive(false);
    Step();
    EXPECT_FALSE(version->texture->HasRoom());
    EXPECT_EQ(engine.GetRenderer().QuadCount(), 0);

    page->SetActive(true);
    EXPECT_EQ(Shown(*icon), kBlue);
    EXPECT_EQ(engine.GetRenderer().QuadCount(), 1);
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

TEST_F(SpritesTest, APictureGivesUpItsRoomWithTheLastScreenThatShowsIt) {
    // An icon that held its room would hold its atlas whole. A picture drawn from tiles holds them itself, so it goes.
    for (const auto& [name, width, height] : std::vector<std::tuple<std::string, int, int>>{
             {"Backdrop", 400, 400}, {"Icon", 16, 16}, {"Wide", 1600, 700}}) {
        WriteFile(name + ".png", EncodePng(Filled(width, height, kBlue)));
        Node* screen = Create(fmt::format(R"(<Image sprite="{}"/>)", name));
        const std::weak_ptr<const Sprite> shown = screen->Get<Image>()->GetSprite();
        const bool isTiled = shown.lock()->texture->IsTiled();
        EXPECT_EQ(isTiled, name == "Wide");
        EXPECT_GE(engine.GetRenderer().QuadCount(), 1) << name;
        EXPECT_EQ(shown.lock()->texture->HasRoom(), !isTiled) << name;

        screen->Destroy();
        Step();
        const SpritePtr kept = shown.lock();
        EXPECT_EQ(kept == nullptr, isTiled) << name;
        if (kept) EXPECT_FALSE(kept->texture->HasRoom()) << name;
        EXPECT_EQ(engine.GetRenderer().QuadCount(), 0) << name;
    }
}

} // namespace
} // namespace velmora
