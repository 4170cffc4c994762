/*
 * Checks the way of a picture from bitmap to upload: it is cut down to its visible part, given
 * room in a shared atlas, a page of its own or tiles, and read back or handed out as bytes. Meshes
 * hold the room, so the tests build, copy and drop them and watch residents come and go. The list
 * of atlases is shared by the whole program, so a test that admits cutouts itself must also remove
 * them. The last tests check halving for mipmaps and the packer of rooms by comparing random input
 * with plain arithmetic.
 */
#include "GraphicsTest.h"
#include "engine/Random.h"
#include "engine/render/textures/Mipmaps.h"
#include "engine/render/textures/ShelfPacker.h"
#include "engine/render/textures/TexturePage.h"

namespace velmora {
namespace {

TEST(TextureTest, KeepsOnlyTheVisiblePartAndStillReadsAsTheWhole) {
    const Bitmap layer = Painted({512, 1024}, {100, 700, 50, 30}, kRed);
    const TexturePtr texture = Texture::Create(layer);

    EXPECT_EQ(texture->OpaqueBounds(), (Rect{{100, 700}, {150, 730}}));
    // The visible part is 50 by 30, or 1500 texels. The limit leaves space for padding but is far
    // below the 524288 of the whole layer.
    EXPECT_LT(texture->Place().stored.Width() * texture->Place().stored.Height(), 6000);
    EXPECT_EQ(texture->ReadPixels().pixels, layer.pixels);
    // A window across the corner of the kept part: only its texel at (149, 729) is red, and the
    // other three must read as clear.
    EXPECT_EQ(texture->ReadPixels({{149, 729}, {151, 731}}).pixels, Painted({2, 2}, {0, 0, 1, 1}, kRed).pixels);
    EXPECT_EQ(texture->PixelAt(100, 700), kRed);
    // Just left of the part, just past its end in y, and two points outside the picture
    // altogether, which must read as clear and not fail.
    for (const auto& [x, y] : {std::pair{99, 700}, {100, 730}, {-5, 0}, {9999, 9999}}) {
        EXPECT_EQ(texture->PixelAt(x, y), Color::Clear());
    }
}

TEST(TextureTest, ABlankOrEmptyPictureTakesNoRoom) {
    for (const Bitmap& bitmap : {Bitmap(), Bitmap(1, 1)}) {
        const TexturePtr texture = Texture::Create(bitmap);
        // With nothing visible there is nothing to place, yet reading must still give back every
        // pixel of the original size.
        EXPECT_EQ(texture->Place().page, nullptr);
        EXPECT_EQ(texture->ReadPixels().pixels, bitmap.pixels);
    }
}

TEST(TextureTest, PicturesLargerOrWiderThanTwoScreensAreTiled) {
    // A backdrop of a screen and a half stays whole; one past two screens, or a party's room, is tiled.
    for (const auto& [width, height, isTiled] : {std::tuple{1024, 1792, false},
                                                 {1340, 960, false},
                                                 {1024, 2100, true},
                                                 {2010, 945, true},
                                                 {1600, 600, false}}) {
        // Width alone does not decide: 1600 by 600 stays whole here, while SpritesTest has a
        // picture of 1600 by 700 tiled.
        EXPECT_EQ(Texture::Create(Filled(width, height, kRed))->IsTiled(), isTiled) << width << "x" << height;
    }
}

bool IsInAnAtlas(const Cutout* picture) {
    return std::ranges::any_of(TexturePage::Atlases(), [&](const auto& page) {
        // Compares addresses only, so it finds this very cutout and not another with equal pixels.
        return std::ranges::any_of(page->Residents(),
                                   [&](const auto& resident) { return resident.picture == picture; });
    });
}

/// Draws the texture as what it is: a picture, or a glyph's field.
void Draw(Mesh& mesh, const Texture& texture, TextureUse use) {
    if (use == TextureUse::Glyph) {
        mesh.AddGlyph(texture, {{}, texture.Size()}, {});
    } else {
        mesh.AddPicture(texture, {{}, texture.Size()});
    }
}

TEST(TextureTest, APictureOrAGlyphKeepsItsRoomInAnAtlasOnlyWhileAMeshDrawsIt) {
    for (const TextureUse use : {TextureUse::Picture, TextureUse::Glyph}) {
        SCOPED_TRACE(static_cast<int>(use));
        // As a template's sprite and a kept glyph do, the textures outlive the meshes that drew them.
        const TexturePtr texture = Texture::Create(Filled(64, 64, kRed), use);
        // Declared outside the block so that it can still be looked for once the mesh is gone. The
        // texture owns the cutout and outlives both.
        const Cutout* picture = nullptr;
        {
            Mesh mesh;
            mesh.Reset({{}, {64, 64}});
            Draw(mesh, *texture, use);
            const TexturePage* page = texture->Place().page;
            // The newest resident stands last, and this texture was placed just now.
            picture = page->Residents().back().picture;
            // Built again with the same picture, as a counter's label is with its digits, the mesh keeps its room
            // rather than placing it anew.
            const uint64_t revision = page->Revision();
            mesh.Reset({{}, {64, 64}});
            Draw(mesh, *texture, use);
            EXPECT_EQ(texture->Place().page, page);
            // An unchanged revision means that the page has nothing new to upload.
            EXPECT_EQ(page->Revision(), revision);
            // Built without it, it still holds the room until it is built once more.
            mesh.Reset({{}, {64, 64}});
            EXPECT_TRUE(IsInAnAtlas(picture));
            // A mesh holds the rooms of its former build as well as of the present one. The first
            // empty reset made the drawn build the former one, and this second reset lets it go.
            mesh.Reset({{}, {64, 64}});
            EXPECT_FALSE(IsInAnAtlas(picture));
            Draw(mesh, *texture, use);
            EXPECT_TRUE(IsInAnAtlas(picture));
            // A copy of the mesh, such as one that is still drawn, holds it too.
            const Mesh copy = mesh;
            mesh = {};
            EXPECT_TRUE(IsInAnAtlas(picture));
        }
        EXPECT_FALSE(IsInAnAtlas(picture));
        // Neither mesh nor page has kept a share in the texture, so the test's own pointer is the
        // only one left.
        EXPECT_EQ(texture.use_count(), 1);

        // Drawn again, it is placed again.
        Mesh mesh;
        mesh.Reset({{}, {64, 64}});
        Draw(mesh, *texture, use);
        EXPECT_TRUE(IsInAnAtlas(picture));
        EXPECT_EQ(mesh.Quads().size(), 1u);
        EXPECT_EQ(mesh.Pages().front(), texture->Place().page);
    }
}

TEST(TextureTest, AGlyphPageThatNoMeshDrawsFromGoesAndItsRoomIsTakenAgain) {
    std::vector<TexturePtr> fields;
    // All of one size, so that a room given up by one fits the next exactly.
    for (int glyph = 0; glyph < 3; ++glyph) fields.push_back(Texture::Create(Filled(40, 50, kRed), TextureUse::Glyph));
    std::weak_ptr<const TexturePage> page;
    {
        Mesh mesh;
        mesh.Reset({{}, {64, 64}});
        for (const TexturePtr& field : fields) Draw(mesh, *field, TextureUse::Glyph);
        // Held weakly, as a shared pointer here would keep the page alive and defeat the check at
        // the end.
        page = fields.front()->Place().page->weak_from_this();
        ASSERT_EQ(page.lock()->Residents().size(), 3u);
        // Its second glyph no longer drawn, another takes its room, at a revision that the driver's copy has yet to
        // take in.
        const PixelRect room = page.lock()->Residents()[1].place;
        const uint64_t revision = page.lock()->Revision();
        mesh.Reset({{}, {64, 64}});
        Draw(mesh, *fields[0], TextureUse::Glyph);
        Draw(mesh, *fields[2], TextureUse::Glyph);
        // The second build without the middle glyph is the one that frees its room. The other two
        // are drawn in both builds, so they keep theirs and the page stays.
        mesh.Reset({{}, {64, 64}});
        Draw(mesh, *fields[0], TextureUse::Glyph);
        Draw(mesh, *fields[2], TextureUse::Glyph);
        const TexturePtr next = Texture::Create(Filled(40, 50, kRed), TextureUse::Glyph);
        Draw(mesh, *next, TextureUse::Glyph);
        EXPECT_EQ(next->Place().page, page.lock().get());
        EXPECT_EQ(page.lock()->Residents().back().place, room);
        // The newcomer has the same place as the glyph before it, so only its higher revision
        // tells that these texels must be uploaded again.
        EXPECT_GT(page.lock()->Residents().back().revision, revision);
    }
    // Once no mesh draws from it, the page goes, though the fields stay to be placed again.
    EXPECT_TRUE(page.expired());
    Mesh mesh;
    mesh.Reset({{}, {64, 64}});
    Draw(mesh, *fields.front(), TextureUse::Glyph);
    EXPECT_NE(mesh.Pages().front(), nullptr);
}

TEST(TexturePageTest, SmallPicturesShareAnAtlasAndLargerOnesHaveAPageOfTheirOwnSize) {
    const Cutout icon(Filled(64, 64, kRed)), largestIcon(Filled(192, 192, kRed)), strip(Filled(480, 40, kRed));
    // A strip that a page would not hold with its padding goes alone, as a larger picture does.
    const Cutout large(Filled(300, 200, kRed)), wide(Filled(600, 20, kRed));
    // Admitted directly, with no mesh to hold or release the room.
    const auto atlas = TexturePage::Admit(icon, TextureUse::Picture);
    EXPECT_TRUE(atlas->IsAtlas());
    for (const Cutout* shared : {&largestIcon, &strip}) {
        EXPECT_EQ(TexturePage::Admit(*shared, TextureUse::Picture), atlas);
    }
    for (const Cutout* alone : {&large, &wide}) {
        const auto page = TexturePage::Admit(*alone, TextureUse::Picture);
        EXPECT_FALSE(page->IsAtlas());
        EXPECT_EQ(std::pair(page->Width(), page->Height()), std::pair(alone->Kept().width, alone->Kept().height));
        // With no neighbours on the page there is nothing for filtering to pick up, so the page is
        // exactly as large as the kept part.
        EXPECT_EQ(page->Padding(), 0);
        const auto atlases = TexturePage::Atlases();
        // Unlisted among the atlases, so no later picture is put on it.
        EXPECT_EQ(std::ranges::find(atlases, page), atlases.end());
    }
    // Residents point to their cutouts, which end with this test, so leaving them on the shared
    // atlas would leave dangling pointers for later tests.
    for (const Cutout* shared : {&icon, &largestIcon, &strip}) atlas->Remove(*shared);
}

/// The bytes of a picture's file, noting the parts that are given back.
class RestingFile final : public ByteStore {
public:
    explicit RestingFile(std::vector<uint8_t> bytes) : bytes(std::move(bytes)) {}

    std::span<const uint8_t> Bytes() const override { return bytes; }
    // Only notes the part and frees nothing, so the bytes can still be compared afterwards. The
    // spans point into the vector, which must not change from then on.
    void Rest(std::span<const uint8_t> part) const override { rested.push_back(part); }

    std::vector<uint8_t> bytes;
    mutable std::vector<std::span<const uint8_t>> rested;
};

TEST(TexturePageTest, ATileTakesItsRowsAndGivesBackTheFileABandAtATime) {
    // As wide as Home's salon, whose tiles take a quarter of each row of the file.
    constexpr int kWidth = 2224, kHeight = 700;
    Bitmap bitmap(kWidth, kHeight);
    for (size_t at = 0; at < bitmap.pixels.size(); ++at) {
        // Every fourth byte is alpha and stays opaque. The first term alone would repeat every 16
        // rows, as a row moves it on by 208 modulo 256. The slow second term breaks that, so a
        // tile read from a wrong row shows up.
        bitmap.pixels[at] = at % 4 == 3 ? 255 : static_cast<uint8_t>(at * 7 / 4 + at / 9000);
    }
    std::vector<uint8_t> bytes = Cutout::HeadOfOpaque(kWidth, kHeight);
    const Cutout decoded(bitmap);
    // The body is taken from a Cutout and not from the bitmap, so that it has the layout in which
    // a Cutout keeps its texels.
    bytes.insert(bytes.end(), decoded.Texels().begin(), decoded.Texels().end());
    const auto file = std::make_shared<RestingFile>(std::move(bytes));
    const std::optional picture = Cutout::FromFile(file);
    ASSERT_TRUE(picture);

    // Rows 40 to 567 of 700, so there are rows before and after the part that must not be given
    // back.
    const PixelRect part{504, 40, 528, 528};
    const auto page = TexturePage::AdmitPart(*picture, part);
    // The returned span may point into this buffer, so it has to live as long as the tile is read.
    std::vector<uint8_t> scratch;
    const std::span<const uint8_t> tile = page->Texels(page->Residents().front(), scratch);
    const std::span<const uint8_t> texels = picture->Texels();
    const size_t rowBytes = size_t{4} * kWidth, partBytes = size_t{4} * part.width;
    ASSERT_EQ(tile.size(), partBytes * part.height);
    for (int y = 0; y < part.height; ++y) {
        // A row of the file has 8896 bytes and a row of the tile 2112. The tile's first row
        // therefore starts at 8896 * 40 + 4 * 504 = 357856.
        const auto row = texels.subspan(rowBytes * (part.y + y) + size_t{4} * part.x, partBytes);
        ASSERT_TRUE(std::ranges::equal(tile.subspan(partBytes * y, partBytes), row)) << "row " << y;
    }
    // Whole rows of the file, those that it read, in order and a megabyte at most at a time.
    ASSERT_GT(file->rested.size(), 1u);
    const uint8_t* next = texels.data() + rowBytes * part.y;
    for (const std::span<const uint8_t>& band : file->rested) {
        // Each band starts where the last one ended, so none overlaps another or leaves a gap.
        EXPECT_EQ(band.data(), next);
        EXPECT_LE(band.size(), size_t{1} << 20);
        next = band.data() + band.size();
    }
    EXPECT_EQ(next, texels.data() + rowBytes * (part.y + part.height));
}

TEST(TextureTest, AGlyphKeepsItsAlphaAloneAndUploadsItPadded) {
    Bitmap field = Painted({40, 40}, {10, 12, 6, 5}, Color{0.2f, 0.4f, 0.6f, 0.5f});
    // Rows are stored from the top while y counts from the bottom, so y 12 is row 27. One corner
    // with an alpha of its own would reveal a flipped or shifted picture.
    field.Pixel(10, 40 - 1 - 12)[3] = 200;
    const TexturePtr texture = Texture::Create(field, TextureUse::Glyph);
    const TexturePage::Resident& resident = texture->Place().page->Residents().back();
    const Cutout& picture = *resident.picture;

    // One byte a texel instead of four: the colour is dropped and only alpha is kept.
    ASSERT_EQ(picture.TexelSize(), 1);
    EXPECT_EQ(picture.Texels().size(), size_t{1} * picture.Kept().width * picture.Kept().height);
    EXPECT_EQ(texture->OpaqueBounds(), (Rect{{10, 12}, {16, 17}}));
    // It reads as a white picture of that alpha.
    EXPECT_EQ(texture->PixelAt(10, 12), Color::FromBytes(255, 255, 255, 200));
    // An alpha of 0.5 is 127.5 of 255 and rounds up to 128.
    EXPECT_EQ(texture->PixelAt(15, 16), Color::FromBytes(255, 255, 255, 128));
    EXPECT_EQ(texture->PixelAt(9, 12), Color::Clear());

    std::vector<uint8_t> scratch;
    const std::span<const uint8_t> upload = texture->Place().page->Texels(resident, scratch);
    ASSERT_EQ(upload.size(), size_t{1} * resident.place.width * resident.place.height);
    const int padding = texture->Place().page->Padding();
    const auto at = [&](int x, int y) { return upload[y * resident.place.width + x]; };
    // The two buffers have rows of different lengths: the upload is as wide as the place with its
    // padding, the cutout as wide as its kept part.
    const auto kept = [&](int x, int y) { return picture.Texels()[y * picture.Kept().width + x]; };
    for (int y = 0; y < resident.place.height; ++y) {
        for (int x = 0; x < resident.place.width; ++x) {
            // Padding repeats the nearest edge texel, so filtering at the edge does not blend in a
            // neighbour. The column at x = padding is the first kept one, and any column before it
            // shows the same texel.
            const int keptX = std::clamp(x - padding, 0, picture.Kept().width - 1);
            const int keptY = std::clamp(y - padding, 0, picture.Kept().height - 1);
            ASSERT_EQ(at(x, y), kept(keptX, keptY)) << x << "," << y;
        }
    }
}

TEST(MipmapsTest, EachTexelOfASmallerLevelIsTheRoundedMeanOfTheFourBeneathIt) {
    // A fixed seed makes a failure come back with the same texels.
    Random::Seed(3);
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 7}, {7, 1}, {2, 2}, {5, 3}, {64, 33}}) {
        std::vector<uint8_t> texels(4 * width * height);
        for (uint8_t& texel : texels) texel = static_cast<uint8_t>(Random::Range(0, 256));
        std::vector<uint8_t> half;
        Halve(texels, width, height, half);

        // Halves round down but never below 1: 5 by 3 becomes 2 by 1, and 1 by 7 becomes 1 by 3.
        const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
        ASSERT_EQ(half.size(), texels.size() / width / height * halfWidth * halfHeight);
        const auto at = [&](int x, int y, int channel) {
            // The clamp matters only for a side of 1, where the second texel of a pair is the
            // first again. With a width of 7 the pairs end at column 5, so the last column is left
            // out.
            return texels[4 * (std::min(y, height - 1) * width + std::min(x, width - 1)) + channel];
        };
        for (int y = 0; y < halfHeight; ++y) {
            for (int x = 0; x < halfWidth; ++x) {
                for (int channel = 0; channel < 4; ++channel) {
                    const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                    at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                    // Adding 2 before dividing rounds halves up: a sum of 6 gives 2, a sum of 5
                    // gives 1. The sum is an int, so four bytes of 255 do not overflow.
                    ASSERT_EQ(half[4 * (y * halfWidth + x) + channel], (sum + 2) / 4)
                        << width << "x" << height << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(ShelfPackerTest, NeverOverlapsAndGetsAllItsRoomBack) {
    Random::Seed(7);
    ShelfPacker packer(256);
    std::vector<PixelRect> taken;
    for (int step = 0; step < 3000; ++step) {
        const auto next = packer.Take(Random::Range(1, 60), Random::Range(1, 60));
        // A full packer gives back one random rectangle, and the refused size is dropped. The list
        // cannot be empty here, as an empty packer of 256 has room for any of these sizes.
        if (!next) {
            Random::Shuffle(taken);
            packer.GiveBack(taken.back());
            taken.pop_back();
            continue;
        }
        ASSERT_TRUE(next->x + next->width <= 256 && next->y + next->height <= 256);
        for (const PixelRect& other : taken) {
            // Two rectangles are apart if one ends, in x or in y, at or before the start of the
            // other. Touching edges are allowed.
            ASSERT_TRUE(next->x >= other.x + other.width || other.x >= next->x + next->width ||
                        next->y >= other.y + other.height || other.y >= next->y + next->height);
        }
        taken.push_back(*next);
    }
    for (const PixelRect& rect : taken) packer.GiveBack(rect);
    // Only succeeds if the freed pieces have joined up again into one whole square, with no shelf
    // left behind.
    EXPECT_TRUE(packer.Take(256, 256));
}

} // namespace
} // namespace velmora
