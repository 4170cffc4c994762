/*
 * Tests a folder that keeps decoded pictures on disk, so that the same bytes need not be decoded
 * twice. The fixture's main check decodes through the folder and compares the result with that of
 * the codec alone. Tests run it twice, or swap the file between two runs, so that writing, reading
 * back and recovering all have to give the same picture; others look at which files are there and
 * what trimming leaves.
 */
#include <gtest/gtest.h>

#include "platform/pictures/PictureCodec.h"
#include "platform/pictures/PictureFolder.h"
#include "platform/storage/Files.h"
#include "support/base/TemporaryFolder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string Sample(const std::string& name) {
    return ReadFile("tests/platform/pictures/" + name).value();
}

// A folder that does not exist counts as empty, because directory_iterator would throw on it. The
// order of the paths is unspecified.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::exists(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    }
    return files;
}

class PictureFolderTest : public testing::Test {
protected:
    /// Decodes a picture and checks that it came out as the codec alone decodes it.
    void ExpectDecodesRight(const std::string& bytes) {
        const DecodedPicture picture = pictures.Decode(bytes);
        ASSERT_TRUE(picture) << picture.error;
        ASSERT_EQ(picture.frames.size(), 1u);
        const Cutout expected = DecodePicture(bytes).frames.at(0).picture;
        EXPECT_EQ(picture.frames[0].picture.ToBitmap().pixels, expected.ToBitmap().pixels);
        EXPECT_EQ(picture.frames[0].picture.Kept(), expected.Kept());
    }

    // Expects exactly one file in the folder, so tests that make several clear it in between. With
    // none it returns an empty path instead of reading past the vector.
    fs::path File() const {
        const std::vector<fs::path> files = FilesIn(folder);
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? fs::path() : files[0];
    }

    // The order matters: each of these members is initialised from the one before it.
    TemporaryFolder temporary;
    fs::path folder = temporary.Path() / "pictures";
    PictureFolder pictures{folder};
};

TEST_F(PictureFolderTest, AStillPictureIsKeptOnceAndReadBackAlike) {
    const std::string png = Sample("palette.png");
    ExpectDecodesRight(png);
    const fs::path file = File();
    EXPECT_EQ(file.extension(), ".cutout");
    // Set back by an hour so that a later use shows whatever the resolution of file times. The
    // time is then read back, since the file system may have rounded it.
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const auto before = fs::last_write_time(file);

    ExpectDecodesRight(png);
    EXPECT_EQ(File(), file);
    EXPECT_GT(fs::last_write_time(file), before) << "a use is noted, so that trimming keeps it";
    ExpectDecodesRight(Sample("grey.jpg"));
    EXPECT_EQ(FilesIn(folder).size(), 2u);
}

TEST_F(PictureFolderTest, AnAnimationOrAFailureLeavesNoFile) {
    EXPECT_EQ(pictures.Decode(Sample("animated.webp")).frames.size(), 2u);
    const DecodedPicture failed = pictures.Decode("not a picture");
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.error.empty());
    EXPECT_TRUE(FilesIn(folder).empty());
}

TEST_F(PictureFolderTest, ADamagedOrForeignFileIsDecodedAgainAndReplaced) {
    const std::string png = Sample("palette.png");
    ExpectDecodesRight(Sample("still.webp"));
    const std::string otherFile = ReadFile(File()).value();
    // The other picture's file has been read into memory; clearing the folder leaves the palette's
    // as the only one for File to find.
    fs::remove_all(folder);
    ExpectDecodesRight(png);
    const fs::path file = File();
    const std::string good = ReadFile(file).value();

    // Changes one bit and leaves the length alone, so a check of the size would not notice.
    const auto flipped = [](std::string bytes, size_t at) {
        bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
        return bytes;
    };
    // The file starts with 40 bytes before the picture's head, as the size check of the JPEG test
    // shows: cutting at 12 stays within them, byte 44 lies in the head, and the last byte belongs
    // to the texels.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 3)},
        {"cut in its label", good.substr(0, 12)},
        {"a texel changed", flipped(good, good.size() - 1)},
        {"its mark changed", flipped(good, 0)},
        {"its outline changed", flipped(good, 44)},
        {"longer", good + "extra"},
        {"another picture's", otherFile},
        {"not ours", std::string(good.size(), 'x')},
    };
    for (const auto& [name, bytes] : cases) {
        ASSERT_TRUE(ReplaceFile(file, bytes));
        // The right pixels show that the bad file was not used, and the comparison below that the
        // good one was written again, byte for byte.
        ExpectDecodesRight(png);
        EXPECT_EQ(ReadFile(file), good) << name;
    }
}

TEST_F(PictureFolderTest, ALargePictureIsCheckedWholeThoughItsPagesLeaveAsItIsRead) {
    // As RGBA this is 1,400,000 bytes, more than 1 MiB.
    Bitmap noise(700, 500);
    for (size_t at = 0; at < noise.pixels.size(); ++at) {
        noise.pixels[at] = at % 4 == 3 ? 255 : static_cast<uint8_t>((at * 2654435761u) >> 13);
    }
    const std::string png = EncodePng(noise);
    ExpectDecodesRight(png);
    const fs::path file = File();
    const std::string good = ReadFile(file).value();
    ASSERT_GT(good.size(), 1u << 20) << "more than one band";

    std::string damaged = good;
    // Near the end of the file, so that a check of its first part alone would pass it.
    damaged[good.size() - 5000] = static_cast<char>(damaged[good.size() - 5000] ^ 0x10);
    ASSERT_TRUE(ReplaceFile(file, damaged));
    ExpectDecodesRight(png);
    EXPECT_EQ(ReadFile(file), good);
}

TEST_F(PictureFolderTest, AJpegIsWrittenAsItIsDecodedAndReadBackAlike) {
    Bitmap noise(1001, 601);
    for (size_t at = 0; at < noise.pixels.size(); ++at) {
        noise.pixels[at] = at % 4 == 3 ? 255 : static_cast<uint8_t>((at * 2654435761u) >> 13);
    }
    // Covers odd sides, a picture of a single row, a progressive file and one that has to be
    // turned upright.
    const std::string cases[] = {EncodeJpeg(noise), EncodeJpeg(Bitmap(3, 1)), Sample("grey.jpg"),
                                 Sample("sideways.jpg")};
    for (const std::string& jpeg : cases) {
        ExpectDecodesRight(jpeg);
        const Cutout picture = DecodePicture(jpeg).frames.at(0).picture;
        // The file is exactly its 40 leading bytes, the head and the texels, with nothing left
        // over from writing in pieces.
        EXPECT_EQ(fs::file_size(File()), 40 + picture.Head().size() + picture.Texels().size());
        ExpectDecodesRight(jpeg);
        // Makes the next case write its file afresh and leaves File one to find.
        fs::remove_all(folder);
    }
}

TEST_F(PictureFolderTest, TrimmingDropsWhatIsOldAndTheLeastRecentlyUsedBeyondTheBound) {
    const auto now = fs::file_time_type::clock::now();
    fs::create_directories(folder);
    const std::pair<const char*, int> files[] = {{"a", 1}, {"b", 2}, {"c", 3}, {"old", 30}};
    for (const auto& [name, hoursAgo] : files) {
        ASSERT_TRUE(ReplaceFile(folder / name, std::string(100, 'x')));
        fs::last_write_time(folder / name, now - std::chrono::hours(hoursAgo));
    }
    // The age limit of 24 hours drops old. The other three make 300 bytes, so c, unused for the
    // longest, goes too, and 200 bytes remain within the bound of 250.
    pictures.Trim(now - std::chrono::hours(24), 250);
    std::vector<fs::path> left = FilesIn(folder);
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector{folder / "a", folder / "b"}));

    // With this limit every file is too old, and no bytes are allowed either, so the folder is
    // emptied.
    pictures.Trim(fs::file_time_type::max(), 0);
    EXPECT_TRUE(FilesIn(folder).empty());
}

} // namespace
} // namespace velmora
