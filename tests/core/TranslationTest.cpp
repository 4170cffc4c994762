/*
 * Checks how translations are downloaded, cached and shown on labels. Load starts a request or is
 * served without one, Answer or Fail ends the request by hand, and doneCount counts the loads that
 * reported back. The version in ServerData goes into the address and decides whether a cached file
 * may be used. The loaded texts are global, so a restart of the game is imitated by resetting them
 * while the cache stays.
 */
#include "core/text/Translation.h"

#include "core/net/eTagCache.h"
#include "core/state/ServerData.h"
#include "engine/ui/Label.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

class TranslationTest : public CoreTest {
protected:
    TranslationTest() { ServerData.currentTranslationsVersion = "7"; }

    void Load(const std::string& lang) {
        Translation::LoadRequest(lang, {owner, [this] { ++doneCount; }});
    }

    /// Loads as the next run of the game would, and tells whether that needs a download.
    bool DownloadsAfterRestart() {
        // Forgets what is in memory alone; the cached file and the recorded version remain. When
        // the result is true, a request is left open that the caller has to answer.
        Translation::Reset();
        const size_t before = http.sent.size();
        Load("en");
        return http.sent.size() > before;
    }

    static std::filesystem::path CachedFile() { return eTagCache::GetCachePath("translations_en") += "_d"; }

    int doneCount = 0;
};

TEST_F(TranslationTest, LanguagesPileUpAndTagsIgnoreCase) {
    Load("en");
    Answer("translation_manifests/translations_en.json?v=7", R"({"Hello":"Hi {0}","only_en":5,"blank":""})");
    Load("il");
    Answer("translations_il", R"({"hello":"Shalom {0}"})");
    // Needs no answer: the language is already there, so the callback comes without a download and
    // makes the count 3.
    Load("il");
    EXPECT_EQ(doneCount, 3);
    // The later language replaces a tag it also has, while only_en from the first one stays
    // available. A number is taken as text.
    EXPECT_EQ(Translate("HELLO", "Ann"), "Shalom Ann");
    EXPECT_EQ(Translate("only_en"), "5");
    // An empty translation counts as missing and shows the tag in lower case.
    EXPECT_EQ(Translate("Blank"), "blank");
    // A missing tag is noticed inside a longer text too, but a sentence from the server is not
    // mistaken for one.
    EXPECT_TRUE(Translation::ShowsMissingTag("3 " + Translate("No_Such_Tag")));
    EXPECT_FALSE(Translation::ShowsMissingTag(Translate("A server's message.")));
    EXPECT_TRUE(Translation::isRTL);
}

TEST_F(TranslationTest, CacheServesOnlyAReadableFileOfTheCurrentVersion) {
    const auto download = [this](const char* body) {
        // Each call also proves that what the previous step left in the cache was not accepted.
        ASSERT_TRUE(DownloadsAfterRestart());
        Answer("translations_en", body);
    };
    download("<html>");
    // An unreadable body still ends the load, so the game is not held up, but the next start
    // downloads again.
    EXPECT_EQ(doneCount, 1);
    download(R"({"a":"A"})");
    EXPECT_FALSE(DownloadsAfterRestart());
    EXPECT_EQ(Translate("a"), "A");

    // A file cut off in the middle, with its version still recorded as current.
    eTagCache::SaveDataToCache("translations_en", R"({"a":)");
    download("{}");
    std::filesystem::remove(CachedFile());
    download("{}");
    ServerData.currentTranslationsVersion = "8";
    download("{}");
}

TEST_F(TranslationTest, VersionIsNotRecordedWhenTheFileCannotBeWritten) {
    // A directory where the file belongs makes the write fail. Recording the version regardless
    // would promise a file that is not there.
    std::filesystem::create_directory(CachedFile());
    Load("en");
    Answer("translations_en", "{}");
    EXPECT_EQ(doneCount, 1);
    EXPECT_FALSE(platform.preferences.HasKey("trans_en"));
}

TEST_F(TranslationTest, OvertakenLanguageIsIgnored) {
    Load("ar");
    Load("en");
    // This answer comes after another language was asked for, so neither its texts nor its
    // callback count. The request for "en" is still open.
    Answer("translations_ar", R"({"a":"Arabic"})");
    EXPECT_EQ(Translate("a"), "a");
    EXPECT_EQ(doneCount, 0);
    EXPECT_FALSE(platform.preferences.HasKey("trans_en"));
}

TEST_F(TranslationTest, DownloadThatDidNotArriveStartsOver) {
    Load("en");
    Fail("translations_en");
    EXPECT_EQ(shell.dialogs.at(0).buttonText, "Reconnect");
    // After a lost or refused download a further Load has to send a new request and not wait for
    // the old one.
    Load("en");
    Answer("translations_en", "", 403);
    Load("en");
    EXPECT_EQ(doneCount, 0);
    Answer("translations_en", "{}");
    EXPECT_EQ(doneCount, 1);
}

TEST_F(TranslationTest, LabelsFollowTheLanguageAndItsDirection) {
    Label* bound = Root()->AddChild()->Add<Label>();
    // Bound before any language is loaded; the label must refresh itself when the texts arrive.
    bound->SetTextTag("Title");
    Load("ar");
    Answer("translations_ar", R"({"title":"عنوان"})");
    EXPECT_EQ(bound->Text(), "عنوان");

    // Either way of filling a label shows the same, with its markup, mirrored.
    Label* byTranslation = Root()->AddChild()->Add<Label>();
    Label* byLabel = Root()->AddChild()->Add<Label>();
    for (Label* label : {byTranslation, byLabel}) label->SetAlign(TextAlign::TopLeft);
    Translation::SetText(byTranslation, "<b>مرحبا</b> 1");
    byLabel->SetText("<b>مرحبا</b> 1");
    for (Label* label : {byTranslation, byLabel}) {
        EXPECT_EQ(label->Text(), "<b>مرحبا</b> 1");
        // The labels were set to the left, and the right-to-left language mirrors what is shown.
        EXPECT_EQ(label->ShownAlign(), TextAlign::TopRight);
    }
    // The false keeps the alignment as it was set, even in a mirrored language.
    Translation::SetText(byTranslation, "2", false);
    EXPECT_EQ(byTranslation->ShownAlign(), TextAlign::TopLeft);
}

} // namespace
} // namespace velmora
