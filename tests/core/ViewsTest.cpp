/*
 * Checks the views that show downloaded pictures, and the helpers that fill lists and shorten
 * labels. The tests answer the recorded requests by hand and in an order of their choosing, which
 * brings out late, repeated and failed answers. Pictures are told apart by width alone: each is a
 * bitmap one pixel high, and the native width of the image tells which one is shown. Sprites are
 * shared between views and live as long as a view holds them.
 */
#include "base/Hashes.h"
#include "core/views/DownloadedImageHandler.h"
#include "core/views/DynamicTexturesHandler.h"
#include "core/views/ViewUtilities.h"
#include "engine/ui/Label.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

class ViewsTest : public CoreTest {
protected:
    Image* NewImage() { return Root()->AddChild()->Add<Image>(); }

    void AnswerPicture(std::string_view urlPart, int width) { Answer(urlPart, EncodePng(Bitmap(width, 1))); }
};

TEST_F(ViewsTest, AnimationLoopsWithoutSkippingFrames) {
    Image* image = NewImage();
    FrameList frames;
    // endTime is in milliseconds from the start of the loop, and here it doubles as the frame's
    // width.
    for (const int endTime : {100, 250, 400}) frames.push_back({Sprite::Create(Bitmap(endTime, 1)), endTime});
    image->node->Add<DownloadedImageHandler>()->PopulateSprites(frames);

    // The steps add up to 90, 110, 250, 550 and 710 ms. Wrapping 550 by the loop's 400 would give
    // 150, inside the second frame; the third is expected, because a long step may not jump over a
    // frame.
    for (const auto& [seconds, width] : {std::pair{0.09, 100}, {0.02, 250}, {0.14, 250}, {0.3, 400}, {0.16, 100}}) {
        Step(1, seconds);
        EXPECT_EQ(image->NativeSize().x, width);
    }
}

TEST_F(ViewsTest, ReusedCellNeverShowsItsPredecessorsPicture) {
    Image* image = NewImage();
    auto* handler = image->node->Add<DownloadedImageHandler>();
    handler->Load("old.png");
    handler->Load("new.png");
    // The answers come in reverse order, and the one for the replaced request must be ignored
    // although it is last.
    AnswerPicture("new.png", 2);
    AnswerPicture("old.png", 3);
    EXPECT_EQ(image->NativeSize().x, 2);

    handler->Load("late.png");
    // Loading again removes the old picture at once, before the answer.
    EXPECT_FALSE(image->GetSprite());
    // The answer arrives for a view that no longer exists and must not touch it.
    image->node->DestroyNow();
    AnswerPicture("late.png", 4);
}

TEST_F(ViewsTest, TwoViewsOfOnePictureShareItsCopyUntilBothHaveLetGo) {
    std::vector<Image*> images{NewImage(), NewImage()};
    for (Image* image : images) image->node->Add<DownloadedImageHandler>()->Load("chair.png");
    // Both views sent a request of their own, so two answers are needed; the second must end in
    // the sprite of the first.
    AnswerPicture("chair.png", 5);
    AnswerPicture("chair.png", 5);
    ASSERT_TRUE(images[0]->GetSprite());
    EXPECT_EQ(images[0]->GetSprite(), images[1]->GetSprite());

    // A weak pointer, since a strong one held by the test would itself keep the sprite alive.
    const std::weak_ptr<const Sprite> shared = images[0]->GetSprite();
    for (Image* image : images) image->node->DestroyNow();
    Step();
    EXPECT_TRUE(shared.expired());
    Image* later = NewImage();
    later->node->Add<DownloadedImageHandler>()->Load("chair.png");
    AnswerPicture("chair.png", 6);
    EXPECT_EQ(later->NativeSize().x, 6) << "a picture that nobody shows any more is taken anew";
}

TEST_F(ViewsTest, APictureOnTheScreenIsNotDecodedAgainWhenAskedForOnceMore) {
    Image* shown = NewImage();
    shown->node->Add<DownloadedImageHandler>()->Load("photo.png");
    AnswerPicture("photo.png", 5);
    Image* again = NewImage();
    again->node->Add<DownloadedImageHandler>()->Load("photo.png");
    // The request names the picture on the screen by the hash of its encoded bytes, so an answer
    // with the same bytes can be recognized without decoding.
    EXPECT_EQ(http.sent.back().request.shownPicture, Sha1(EncodePng(Bitmap(5, 1))));
    AnswerPicture("photo.png", 5);
    ASSERT_TRUE(again->GetSprite());
    EXPECT_EQ(again->GetSprite(), shown->GetSprite());

    // Other bytes are no copy of it: what is not a picture fails as it did.
    Image* broken = NewImage();
    broken->node->Add<DownloadedImageHandler>()->Load("photo.png");
    Answer("photo.png", "Internal Server Error");
    EXPECT_NE(broken->GetSprite(), shown->GetSprite());

    // Should no view show it any more as it comes, it is asked for again, to be decoded on the way.
    Image* late = NewImage();
    late->node->Add<DownloadedImageHandler>()->Load("photo.png");
    // The views that held the sprite go away while the third request is open, so the hash it was
    // sent with no longer leads to a sprite.
    for (Image* image : {shown, again}) image->node->DestroyNow();
    Step();
    const size_t sent = http.sent.size();
    AnswerPicture("photo.png", 5);
    ASSERT_EQ(http.sent.size(), sent + 1);
    // The repeated request carries no hash, so this time the answer is decoded. Until then the
    // view stays empty.
    EXPECT_TRUE(http.sent.back().request.shownPicture.empty());
    EXPECT_FALSE(late->GetSprite());
    AnswerPicture("photo.png", 5);
    ASSERT_TRUE(late->GetSprite());
    EXPECT_EQ(late->NativeSize().x, 5);
}

TEST_F(ViewsTest, EventArtCountsEachFileOnceWhateverBecomesOfIt) {
    std::vector<Image*> images;
    // Four images but three files, as board.png is used twice; one answer must serve both.
    for (const char* name : {"board.png", "slow.png", "lost.png", "board.png"}) {
        images.push_back(NewImage());
        images.back()->node->Add<DynamicTexture>()->nameOfTexture = name;
    }
    auto* handler = Root()->Add<DynamicTexturesHandler>();
    std::string reports;
    handler->Load("5", {owner, [&] { reports += "!"; }}, {owner, [&] { reports += "."; }});
    EXPECT_EQ(handler->GetNumOfImagesToLoad(), 3);

    AnswerPicture("img/mobile/events/5/board.png", 8);
    Fail("lost.png");
    // The board has arrived, but no picture is shown until the last file is settled.
    EXPECT_FALSE(images[0]->GetSprite());
    Fail("slow.png", HttpResponse::State::TimedOut);
    // A dot stands for each settled file, failed or not, and the mark for the whole. The whole is
    // reported before the dot of the last file.
    EXPECT_EQ(reports, "..!.");
    // The image whose file timed out gets a blank one pixel wide.
    EXPECT_EQ(images[1]->NativeSize().x, 1);
    EXPECT_EQ(images[3]->NativeSize().x, 8);
}

TEST_F(ViewsTest, EventArtAsksForTheTexturesBeforeTheQueuedSprites) {
    // The queued one is added first, so the order of the requests below cannot come from the order
    // of the nodes.
    for (const auto& [name, isQueued] : {std::pair{"sprite.png", true}, {"texture.png", false}}) {
        auto* image = NewImage()->node->Add<DynamicTexture>();
        image->nameOfTexture = name;
        image->isQueued = isQueued;
    }
    Root()->Add<DynamicTexturesHandler>()->Load("5");
    ASSERT_EQ(http.sent.size(), 2u);
    EXPECT_TRUE(http.sent[0].request.url.ends_with("texture.png"));
    EXPECT_TRUE(http.sent[1].request.url.ends_with("sprite.png"));
}

TEST_F(ViewsTest, PicturesLoadedInTurnGoOneAtATime) {
    auto* first = NewImage()->node->Add<DownloadedImageHandler>();
    auto* second = NewImage()->node->Add<DownloadedImageHandler>();
    first->LoadInTurn("first.png");
    second->LoadInTurn("second.png");
    ASSERT_EQ(http.sent.size(), 1u);
    // The answer to the first is what releases the second request.
    AnswerPicture("first.png", 2);
    ASSERT_EQ(http.sent.size(), 2u);
    EXPECT_TRUE(http.sent[1].request.url.ends_with("second.png"));
}

TEST_F(ViewsTest, ChildrenAreReusedAddedAndDropped) {
    const Ref pattern = NewImage();
    // The pattern is inactive, and the copies must be active all the same.
    pattern->SetActive(false);
    Node* list = Root()->AddChild();
    const auto two = Utilities::CreateChildrenIn(list, 2, pattern);
    // The two existing children are kept and three are added.
    const auto five = Utilities::CreateChildrenIn(list, 5, pattern);
    EXPECT_EQ(five[1].Get(), two[1].Get());
    EXPECT_TRUE(five[4]->IsActive());

    Utilities::ReverseChildren(list);
    // Surplus children are dropped from the end. After the reversal the former last child stands
    // first and is the one that stays.
    Utilities::CreateChildrenIn(list, 1, pattern);
    EXPECT_EQ(list->Children(), std::vector{five[4]->node});
}

TEST_F(ViewsTest, CutTextEndsInDots) {
    Label* label = Root()->AddChild()->Add<Label>();
    label->SetOverflow(TextOverflow::Truncate);
    label->SetMaxLines(1);
    label->SetText("Wonderful");
    Utilities::Ellipsize(label);
    // A text that fits is left alone.
    EXPECT_EQ(label->Text(), "Wonderful");

    label->node->SetWidth(label->PreferredWidth() * 0.7f);
    // Has to be read before Ellipsize changes the text. Two more characters give way to the dots:
    // if six were shown, "Wond..." would remain.
    const int shown = label->ShownCharacters();
    Utilities::Ellipsize(label);
    EXPECT_EQ(label->Text(), std::string("Wonderful", shown - 2) + "...");
}

} // namespace
} // namespace velmora
