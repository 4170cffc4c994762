/*
 * Draws small scenes through a real GL context and checks the resulting pixels. Tests place
 * graphics on a stage, change them, and call Expect, which captures the stage anew each time and
 * compares chosen pixels, counted from the lower left. Where an optimisation must not show, two
 * whole captures are compared instead, or the quads in the draw list are counted. Many expected
 * colours follow from simple arithmetic on positions, so moving a node or resizing a picture means
 * working out its probes again.
 */
#include <source_location>

#include "GraphicsTest.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Occlusion.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/layout/Layout.h"
#include "platform/desktop/Desktop.h"

namespace velmora {
namespace {

/// A base that comes first, so that the context outlives the engine.
struct WithContext {
    std::unique_ptr<Window> window = OpenDesktopWindow({.width = 16, .height = 16, .isOffscreen = true});
};

/// Draws on a stage of 100 by 100 units, at one pixel each.
class PixelTest : WithContext, public GraphicsTest {
protected:
    static constexpr Rect kStage{{}, {100, 100}};
    static constexpr Color kNothing = Color::Clear();

    struct Probe {
        int x, y;
        Color color;
    };

    // The default argument is evaluated at the call, so a failure names the line of the test and
    // not one in here.
    void Expect(std::initializer_list<Probe> probes, std::source_location where = std::source_location::current()) {
        const TexturePtr shot = Texture::Create(renderer.Capture(*stage));
        for (const auto& [x, y, expected] : probes) {
            const Color found = shot->PixelAt(x, y);
            // Colours are weighted by their own alpha before they are compared, so whatever red,
            // green or blue a fully clear pixel holds does not matter. Alpha is compared by
            // itself, and the tolerance of 0.04 is about 10 steps of 255.
            const Color off = found * found.a + expected * -expected.a;
            EXPECT_LT(std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(found.a - expected.a)}),
                      0.04f)
                << fmt::format("line {}: {} at {} {}, not {}", where.line(), found.Hex(), x, y, expected.Hex());
        }
    }

    /// Red below green on the left, blue on the right.
    static SpritePtr Flag() {
        return Sprite::Create(Painted(Painted(Filled(40, 40, kBlue), {0, 0, 20, 20}, kRed), {0, 20, 20, 20}, kGreen));
    }

    // The stage lies away from the root's corner, so a mix-up of stage and screen coordinates
    // would shift the probes.
    Node* stage = Place<Group>(Root(), {{30, 50}, {130, 150}})->node;
};

TEST_F(PixelTest, BoxesHaveCornersBordersGradientsAndShadows) {
    Box* box = Place<Box>(stage, {{20, 20}, {80, 80}});
    box->SetFill({kRed, kBlue});
    box->SetRadius({.topLeft = 30});
    box->SetBorder(4);
    box->SetBorderColor(kGreen);
    // The corner's circle has its centre at 50, 50 and a radius of 30; pixel 24, 76 is about 37
    // away and so outside. The square corner at 79, 79 still has its border, and the middle of the
    // box is halfway along the gradient.
    Expect({{24, 76, kNothing}, {79, 79, kGreen}, {50, 21, kGreen}, {50, 19, kNothing}, {50, 50, {0.5f, 0, 0.5f, 1}}});

    box->SetFill(kNothing);
    box->SetShadow(Color::Black());
    // The shadow does not show through the clear middle of the box, and has half its strength at y
    // 16, about four units below the edge.
    Expect({{50, 50, kNothing}, {50, 16, {0, 0, 0, 0.5f}}, {2, 97, kNothing}});
}

TEST_F(PixelTest, ImagesFitSliceRepeatAndFill) {
    Image* image = Place<Image>(stage, {{0, 0}, {100, 50}});
    Expect({{50, 25, kNothing}});
    image->SetSprite(Flag());
    Expect({{0, 0, kRed}, {0, 49, kGreen}, {99, 0, kBlue}, {0, 50, kNothing}});
    image->SetFit(ImageFit::Contain);
    // The square flag shrinks to 50 by 50 and is centred, so it covers x 25 to 75.
    Expect({{20, 5, kNothing}, {30, 5, kRed}});
    image->SetFit(ImageFit::Cover);
    // The flag grows to 100 by 100 and loses 25 units at the top and bottom; nothing may spill
    // over the image's own top at 50.
    Expect({{5, 45, kGreen}, {5, 55, kNothing}});
    image->SetFit(ImageFit::Tile);
    // Tiles keep the sprite's size of 40, so 50, 45 falls on texel 10, 5 of the next tile up and
    // to the right.
    Expect({{30, 5, kBlue}, {50, 45, kRed}});

    Sprite sliced = *Flag();
    sliced.border.left = 22;
    image->SetSprite(std::make_shared<Sprite>(sliced));
    image->SetFit(ImageFit::Stretch);
    // The left 22 texels keep their size and the rest stretches, so x 25 is already blue.
    // Stretched without a border, x 25 would show texel 10, which is red.
    Expect({{15, 5, kRed}, {25, 5, kBlue}});

    image->SetFillAmount(0.25f);
    image->SetFillOrigin(Side::Top);
    // A quarter of the height of 50 is left, from y 37.5 up.
    Expect({{5, 45, kGreen}, {5, 30, kNothing}});
    image->SetFillMethod(FillMethod::Clockwise);
    // A quarter turn clockwise from the top leaves just the upper right quarter.
    Expect({{75, 40, kBlue}, {75, 10, kNothing}, {25, 40, kNothing}});
}

TEST_F(PixelTest, ADirectionalImageTurnsWhileTheLanguageReadsFromTheRight) {
    Image* arrow = Place<Image>(stage, {{0, 0}, {100, 50}});
    arrow->SetSprite(Flag());
    arrow->SetDirectional(true);
    Image* picture = Place<Image>(stage, {{0, 50}, {100, 100}});
    picture->SetSprite(Flag());
    Expect({{5, 5, kRed}, {95, 5, kBlue}, {5, 55, kRed}});

    Layout::SetRightToLeft(true);
    // Only left and right change places: green stays above red. The picture that is not
    // directional keeps its sides.
    Expect({{5, 5, kBlue}, {95, 5, kRed}, {95, 45, kGreen}, {5, 55, kRed}, {95, 55, kBlue}});
    arrow->SetFillAmount(0.25f);
    // The fill starts from the other side as well, so the quarter that shows is x 75 to 100.
    Expect({{95, 5, kRed}, {70, 5, kNothing}});

    Layout::SetRightToLeft(false);
    arrow->SetFillAmount(1);
    Expect({{5, 5, kRed}, {95, 5, kBlue}});
}

TEST_F(PixelTest, ABoxStandsAndIsRoundedOnTheOtherSideWhileTheLanguageReadsFromTheRight) {
    Box* tab = Place<Box>(stage, {{0, 0}, {40, 50}});
    tab->SetRadius({.topLeft = 20, .bottomLeft = 20});
    tab->SetColor(kRed);
    Box* kept = Place<Box>(stage, {{0, 50}, {20, 100}});
    kept->SetColor(kBlue);
    kept->node->SetMirrors(false);
    Expect({{1, 1, kNothing}, {38, 1, kRed}, {1, 25, kRed}, {5, 75, kBlue}});

    Layout::SetRightToLeft(true);
    // The tab moves from x 0 to 40 over to 60 to 100, and its round corners change sides with it.
    // The box that does not mirror stays where it was.
    Expect({{98, 1, kNothing}, {62, 1, kRed}, {98, 25, kRed}, {1, 25, kNothing}, {5, 75, kBlue}});
}

TEST_F(PixelTest, MasksNest) {
    Mask* soft = Place<Mask>(stage, {{0, 0}, {80, 100}});
    soft->SetSoftness({.bottom = 21});
    Mask* round = Place<Mask>(soft->node, kStage);
    round->SetRadius(CornerRadii::All(50));
    Mask* hard = Place<Mask>(round->node, {{0, 0}, {100, 90}});
    Place<Box>(hard->node, kStage)->SetColor(kRed);
    // Each probe but the first meets a limit of one mask: the soft one's right edge at 80, the
    // circle of radius 50, the hard one's top at 90, and the soft bottom edge, where the centre of
    // pixel 10 gives 10.5 / 21 = 0.5.
    Expect({{79, 50, kRed}, {80, 50, kNothing}, {8, 85, kNothing}, {50, 90, kNothing}, {50, 10, kRed.WithAlpha(0.5f)}});

    hard->SetSprite(Sprite::Create(Painted({100, 100}, {40, 60, 20, 40}, kBlue)));
    // Only the sprite's alpha masks, so its blue does not show. Its block reaches from y 60 to 100
    // of 100, which becomes 54 to 90 on a mask 90 high.
    Expect({{50, 70, kRed}, {50, 40, kNothing}, {30, 70, kNothing}});
}

TEST_F(PixelTest, AGroupThatFadesAsOneHidesWhatItsGraphicsCover) {
    Group* figure = Place<Group>(stage, kStage);
    Place<Box>(figure->node, {{0, 0}, {60, 50}})->SetColor(kRed);
    Place<Box>(figure->node, {{0, 0}, {30, 50}})->SetColor(kBlue);
    Place<Box>(stage, {{80, 0}, {100, 50}})->SetColor(kGreen);
    figure->SetFadesAsOne(true);

    figure->SetAlpha(0.5f);
    // Blue lies over red at 10, 10. Fading each box by itself would let red through there; fading
    // the group as one gives plain blue at half alpha.
    Expect({{10, 10, kBlue.WithAlpha(0.5f)}, {50, 10, kRed.WithAlpha(0.5f)}, {90, 10, kGreen}, {10, 90, kNothing}});
    stage->group->SetAlpha(0.5f);
    // The alphas of nested groups multiply, 0.5 * 0.5 = 0.25, while the green box beside the
    // figure gets just the stage's 0.5.
    Expect({{10, 10, kBlue.WithAlpha(0.25f)}, {90, 10, kGreen.WithAlpha(0.5f)}});

    // A draw without a fade gives back the sheet, and the next fade makes it again.
    stage->group->SetAlpha(1);
    figure->SetAlpha(1);
    Expect({{10, 10, kBlue}, {50, 10, kRed}});
    figure->SetAlpha(0.5f);
    Expect({{10, 10, kBlue.WithAlpha(0.5f)}, {50, 10, kRed.WithAlpha(0.5f)}, {90, 10, kGreen}});
}

TEST_F(PixelTest, AShaderThatNoDrawHasUsedForAWhileIsMadeAgainWhenAGraphicNeedsIt) {
    Box* box = Place<Box>(stage, {{0, 0}, {50, 50}});
    box->SetColor(kRed);
    Place<Image>(stage, {{60, 0}, {100, 40}})->SetSprite(Flag());
    Expect({{10, 10, kRed}, {65, 5, kRed}});

    box->node->SetActive(false);
    // The image stays in sight while the box is hidden, so drawing can go on without the box's
    // shader.
    RunFor(6);
    Expect({{10, 10, kNothing}, {95, 5, kBlue}});
    box->node->SetActive(true);
    Expect({{10, 10, kRed}, {95, 5, kBlue}});
}

TEST_F(PixelTest, MaterialsApplyToAGraphicOrAGroup) {
    Image* image = Place<Image>(stage, kStage);
    image->SetSprite(Flag());
    stage->group->SetMaterial(Material::Named("grayscale"));
    Expect({{10, 10, {0.3f, 0.3f, 0.3f, 1}}});

    image->SetMaterial(std::make_shared<Material>(Material{.hue = 1.0f / 3}));
    // The image's own material takes the place of the group's, or the result would be gray. A
    // third of a turn in hue takes red to green.
    Expect({{10, 10, kGreen}});

    *image->GetMaterial() = {.mask = Flag(), .maskRect = {{0, 0}, {0.2f, 0.2f}}, .invertsMask = true};
    // The mask covers the lower left fifth, up to 20, 20, and is inverted, so the picture is
    // hidden there and shows elsewhere. The hue is back at its default, since the whole material
    // was assigned anew.
    Expect({{10, 10, kNothing}, {30, 10, kRed}});

    image->SetTexture(Texture::Create(Painted({100, 100}, {0, 0, 50, 100}, Color{0, 0, 0, 0.2f})));
    *image->GetMaterial() = {.addTexture = Flag()->texture, .addTiling = {0.5f, 0.5f}, .addOffset = {0, 0.5f}};
    // Tiling by 0.5 with an offset of 0.5 in y spreads the flag's upper left quarter, which is all
    // green, over the image. Where the texture itself is clear, nothing is added.
    Expect({{10, 50, {0, 0.8f, 0, 1}}, {90, 50, kNothing}});
}

TEST_F(PixelTest, AReducedPictureHasNoDarkFringeAndNoneOfItsAtlasNeighbours) {
    // Held so that a red neighbour can share the atlas; red at the picture's edge would show that
    // it bleeds in.
    const SpritePtr before = Sprite::Create(Filled(64, 64, kRed));
    const SpritePtr half = Sprite::Create(Painted({64, 64}, {0, 0, 36, 64}, Color::White()));
    Place<Image>(stage, {{0, 0}, {8, 8}})->SetSprite(half);
    // Each pixel stands for 8 texels across. Pixel 4 takes columns 32 to 39, of which 32 to 35 are
    // white, which makes half the alpha. It must stay white, not turn gray from the clear texels.
    Expect({{0, 0, Color::White()}, {4, 4, Color::White().WithAlpha(0.5f)}});
}

TEST_F(PixelTest, APictureTooLargeForAnAtlasShowsTheMeanOfItsPixelsWhenReduced) {
    // One side is odd, so the height does not halve evenly on the way to smaller levels.
    Bitmap checks = Filled(700, 701, kRed);
    for (int x = 0; x < checks.width; ++x) {
        for (int y = x % 2; y < checks.height; y += 2) checks = Painted(std::move(checks), {x, y, 1, 1}, kBlue);
    }
    Place<Image>(stage, kStage)->SetSprite(Sprite::Create(checks));
    Expect({{50, 50, {0.5f, 0, 0.5f, 1}}, {1, 98, {0.5f, 0, 0.5f, 1}}});
}

TEST_F(PixelTest, WholeBatchesForAGraphicsCardLookLikeSplitOnesForAProcessor) {
    Place<Box>(stage, kStage)->SetShadow(kBlue);
    Mask* mask = Place<Mask>(stage, kStage);
    mask->SetRadius(CornerRadii::All(30));
    for (const float x : {0.0f, 30.0f, 60.0f}) {
        Place<Image>(mask->node, {{x, 0}, {x + 20, 60}})
            ->SetTexture(Texture::Create(Filled(1, 700, {x / 60, 0, 0, 1})));
    }
    Image* flag = Place<Image>(stage, {{30, 50}, {70, 90}});
    flag->SetSprite(Flag());
    flag->node->SetRotation(20);
    // The comparison needs all of this in a single batch, despite the shadow, the rounded mask,
    // the separate textures and the rotated flag.
    ASSERT_EQ(renderer.DrawCalls(), 1);

    const View view{stage->CanvasBounds(), 100, 100};
    const Bitmap whole = GlRenderer(false).DrawToBitmap(renderer.TakeFrame(), view);
    const Bitmap split = GlRenderer(true).DrawToBitmap(renderer.TakeFrame(), view);
    // The two ways may round differently, so values may be up to 7 of 255 apart.
    EXPECT_TRUE(std::ranges::equal(whole.pixels, split.pixels, [](int a, int b) { return std::abs(a - b) < 8; }));
}

TEST_F(PixelTest, ALargePictureDrawnSmallShowsItsSmallerLevels) {
    // Red on the left, blue on the right; its smaller levels are made on a thread while the driver makes room.
    const Bitmap halves = Painted(Filled(1024, 1024, kBlue), {0, 0, 512, 1024}, kRed);
    Place<Image>(stage, {{0, 0}, {50, 50}})->SetSprite(Sprite::Create(halves));
    Expect({{10, 25, kRed}, {40, 25, kBlue}, {60, 25, kNothing}});
}

TEST_F(PixelTest, APictureFirstDrawnAtItsSizeGetsItsSmallerLevelsOnceDrawnSmaller) {
    // Red and blue texels in turn. From its finest level alone, a picture drawn at a third of its size would show
    // one or the other at each pixel; from its smaller levels it shows their mean.
    Bitmap checks = Filled(300, 300, kRed);
    for (int x = 0; x < checks.width; ++x) {
        for (int y = x % 2; y < checks.height; y += 2) checks = Painted(std::move(checks), {x, y, 1, 1}, kBlue);
    }
    // With a quarter turn, a step along the screen's x runs along the texture's y, so the
    // reduction has to be noticed in that case too.
    for (const float turn : {0.0f, 90.0f}) {
        Image* image = Place<Image>(stage, {{0, 0}, {300, 300}});
        image->SetSprite(Sprite::Create(checks));
        image->node->SetRotation(turn);
        // Drawn just for its effect: the picture is first seen at one texel a pixel, before it
        // shrinks to a third.
        renderer.Capture(*stage);
        image->node->SetOffsets({0, 0}, {100, 100});
        Expect({{10, 10, {0.5f, 0, 0.5f, 1}}, {50, 51, {0.5f, 0, 0.5f, 1}}, {87, 33, {0.5f, 0, 0.5f, 1}}});
        image->node->DestroyNow();
    }
}

TEST_F(PixelTest, APictureFirstDrawnWellBelowItsSizeGetsItsFinestLevelOnceDrawnAtItsSize) {
    // Red and blue columns of one texel in turn: its smaller levels show their mean, its finest one each column.
    Bitmap stripes = Filled(200, 200, kRed);
    for (int x = 1; x < stripes.width; x += 2) stripes = Painted(std::move(stripes), {x, 0, 1, 200}, kBlue);
    Image* image = Place<Image>(stage, {{0, 0}, {50, 50}});
    image->SetSprite(Sprite::Create(stripes));
    Expect({{10, 25, {0.5f, 0, 0.5f, 1}}, {40, 25, {0.5f, 0, 0.5f, 1}}});
    image->node->SetOffsets({0, 0}, {200, 200});
    // At full size pixel and texel columns coincide, so even ones are red and odd ones blue. A
    // level left over from the small drawing would show their mean.
    Expect({{10, 50, kRed}, {11, 50, kBlue}, {90, 20, kRed}, {91, 20, kBlue}});
}

TEST_F(PixelTest, AnOpaqueGroundLooksTheSameWhenTheClearPaintsIt) {
    Box* first = Place<Box>(stage, {{0, 0}, {1, 1}});
    first->SetColor(kBlue);
    // Reaches past three sides and ends exactly on the stage's top, which has to count as covering
    // it.
    Place<Box>(stage, {{-10, -10}, {110, 100}})->SetFill(Color{0.55f, 0.2f, 0.35f, 1});
    Place<Image>(stage, {{10, 10}, {50, 50}})->SetSprite(Flag());
    Place<Box>(stage, {{40, 40}, {90, 90}})->SetColor(kGreen.WithAlpha(0.3f));

    // Hiding the tiny box makes the ground the first thing on the stage. The box lies wholly under
    // the ground, so showing it changes the order of drawing but may not change a pixel.
    first->node->SetActive(false);
    const Bitmap painted = renderer.Capture(*stage);
    first->node->SetActive(true);
    const Bitmap drawn = renderer.Capture(*stage);
    EXPECT_EQ(painted.pixels, drawn.pixels);
    first->node->SetActive(false);
    // Green at 0.3 over the ground gives 0.55 * 0.7 = 0.385, 0.2 * 0.7 + 0.3 = 0.44 and 0.35 * 0.7
    // = 0.245.
    Expect({{5, 95, {0.55f, 0.2f, 0.35f, 1}}, {15, 15, kRed}, {80, 80, {0.385f, 0.44f, 0.245f, 1}}});
}

// Goes through grounds that may not become a plain clear: a translucent one, one with round
// corners, a gradient, and one that stops 10 units short of the top.
TEST_F(PixelTest, AGroundThatLetsAnythingThroughIsDrawn) {
    Box* ground = Place<Box>(stage, kStage);
    ground->SetColor(kRed.WithAlpha(0.5f));
    Expect({{50, 50, kRed.WithAlpha(0.5f)}});
    ground->SetColor(kRed);
    ground->SetRadius(CornerRadii::All(20));
    Expect({{1, 1, kNothing}, {50, 50, kRed}});
    ground->SetRadius({});
    ground->SetColor(Color::White());
    ground->SetFill({kRed, kBlue});
    Expect({{50, 50, {0.5f, 0, 0.5f, 1}}});
    ground->SetFill(kRed);
    ground->node->SetOffsets({0, 0}, {100, 90});
    Expect({{50, 95, kNothing}, {50, 50, kRed}});
}

TEST_F(PixelTest, WhatLiesUnderALaterGroundIsLeftOutAndShowsAgainWhenItGoes) {
    // Large enough to have a page of its own, whose copy goes while it is hidden.
    Image* picture = Place<Image>(stage, {{0, 0}, {100, 100}});
    picture->SetSprite(Sprite::Create(Painted(Filled(256, 256, kBlue), {0, 0, 128, 256}, kRed)));
    Place<Box>(stage, {{20, 20}, {60, 60}})->SetColor(kGreen.WithAlpha(0.5f));
    Box* ground = Place<Box>(stage, {{-10, -10}, {110, 110}});
    ground->SetFill(Color{0.55f, 0.2f, 0.35f, 1});
    Place<Box>(stage, {{40, 40}, {90, 90}})->SetColor(kGreen.WithAlpha(0.3f));
    const Bitmap covered = renderer.Capture(*stage);

    picture->node->SetActive(false);
    EXPECT_EQ(renderer.Capture(*stage).pixels, covered.pixels);
    Expect({{5, 5, {0.55f, 0.2f, 0.35f, 1}}, {80, 80, {0.385f, 0.44f, 0.245f, 1}}});

    picture->node->SetActive(true);
    ground->SetFill(kRed.WithAlpha(0.5f));
    Expect({{90, 5, {0.5f, 0, 0.5f, 1}}});
    ground->node->SetActive(false);
    // With the ground gone, everything below it has to be back, including the translucent green
    // box, which mixes evenly with red at 25, 25.
    Expect({{10, 5, kRed}, {90, 5, kBlue}, {25, 25, {0.5f, 0.5f, 0, 1}}});
}

TEST_F(PixelTest, AnOpaqueGradientOverTheScreenHidesWhatLiesUnderItAndIsDrawnAsItWas) {
    Image* picture = Place<Image>(stage, {{0, 0}, {100, 100}});
    picture->SetSprite(Sprite::Create(Painted(Filled(256, 256, kBlue), {0, 0, 128, 256}, kRed)));
    Box* cover = Place<Box>(stage, {{-10, -10}, {110, 110}});
    cover->SetFill({kRed, kBlue});
    Place<Box>(stage, {{40, 40}, {90, 90}})->SetColor(kGreen.WithAlpha(0.3f));
    const Bitmap covered = renderer.Capture(*stage);

    picture->node->SetActive(false);
    EXPECT_EQ(renderer.Capture(*stage).pixels, covered.pixels);
    picture->node->SetActive(true);
    // One translucent end is enough to let the picture through, so hiding it now has to change the
    // capture.
    cover->SetFill({kRed, kBlue.WithAlpha(0.5f)});
    const Bitmap through = renderer.Capture(*stage);
    picture->node->SetActive(false);
    EXPECT_NE(renderer.Capture(*stage).pixels, through.pixels);
}

TEST_F(PixelTest, WhatTheGroundOfTheLastListHidesIsLeftOutOfTheListUntilTheGroundFadesOrGoes) {
    // As a scene is built under the cover, and the bars stay in sight over it.
    Image* first = Place<Image>(stage, {{0, 0}, {50, 50}});
    first->SetSprite(Flag());
    Node* coverNode = Root()->AddChild();
    coverNode->FillParent();
    Box* cover = coverNode->Add<Box>();
    cover->SetFill({kRed, Color{0.5f, 0, 0, 1}});
    Place<Box>(Root(), {{0, 0}, {10, 10}})->SetColor(kGreen.WithAlpha(0.5f));
    // The picture, the cover and the bar: the first list has no earlier ground to go by, so the
    // picture is still on it.
    EXPECT_EQ(renderer.QuadCount(), 3);
    const Bitmap covered = renderer.CaptureScreen();

    Image* built = Place<Image>(stage, {{50, 50}, {100, 100}});
    built->SetSprite(Flag());
    // The new picture brings a new list, which knows the cover from the last one and leaves out
    // both pictures.
    EXPECT_EQ(renderer.QuadCount(), 2);
    EXPECT_EQ(renderer.CaptureScreen().pixels, covered.pixels);
    first->node->SetOffsets({10, 10}, {60, 60});
    EXPECT_EQ(renderer.QuadCount(), 2);

    cover->SetFill({kRed.WithAlpha(0.9f), Color{0.5f, 0, 0, 1}});
    EXPECT_EQ(renderer.QuadCount(), 4);
    EXPECT_NE(renderer.CaptureScreen().pixels, covered.pixels);
    cover->SetFill({kRed, Color{0.5f, 0, 0, 1}});
    // Turning opaque again does not shorten the list at once. The pictures leave it when the next
    // change below the cover has it built again, as the move that follows does.
    EXPECT_EQ(renderer.QuadCount(), 4);
    built->node->SetOffsets({40, 40}, {90, 90});
    EXPECT_EQ(renderer.QuadCount(), 2);

    coverNode->SetActive(false);
    EXPECT_EQ(renderer.QuadCount(), 3);
    const Bitmap uncovered = renderer.CaptureScreen();
    // Has the list built again without any visible change, so the capture must stay the same.
    Root()->NoteMoved();
    EXPECT_EQ(renderer.CaptureScreen().pixels, uncovered.pixels);
    Expect({{20, 20, kRed}, {60, 60, kRed}, {85, 85, kBlue}});
}

TEST_F(PixelTest, APictureThatALaterOpaqueBoxCoversWholeIsLeftOutAndOneThatPeeksOutIsDrawn) {
    // Builds a list of the stage alone, at one pixel a unit, and looks up the flag for the
    // picture's quad. The image is the only picture on the stage, so the first quad of that kind
    // is the right one.
    const auto isLeftOut = [&]() -> bool {
        DrawList list;
        DrawListBuilder builder(list, 1);
        builder.AddSubtree(*stage, stage->CanvasBounds());
        std::vector<bool> occluded;
        FindOccluded(list, stage->CanvasBounds(), 1, occluded);
        const auto picture = std::ranges::find(list.Quads(), QuadKind::Picture, &Quad::kind);
        return occluded.at(static_cast<size_t>(picture - list.Quads().begin()));
    };
    Image* picture = Place<Image>(stage, {});
    picture->SetSprite(Flag());
    // As a panel's sheet lies over a scene: past the sides and the bottom, and short of the top, where it is rounded.
    Box* sheet = Place<Box>(stage, {{-10, -10}, {110, 90}});
    sheet->SetFill({Color::White(), Color{1, 0.93f, 0.96f, 1}});
    sheet->SetRadius({.topLeft = 16, .topRight = 16});
    // The last reaches past the sheet's top.
    for (const auto& [min, max, isCovered] :
         std::initializer_list<std::tuple<Vec2, Vec2, bool>>{{{20, 10}, {80, 60}, true},
                                                             {{-30, 20}, {40, 60}, true},
                                                             {{0, -20}, {100, 60}, true},
                                                             {{60, 75}, {95, 95}, false}}) {
        picture->node->SetOffsets(min, max);
        // What the stage's bounds cut off does not count: the second picture reaches further left
        // than the sheet, and the third further down, yet both are covered. The last has its top
        // at 95, above the sheet's 90.
        EXPECT_EQ(isLeftOut(), isCovered) << min.x;
        if (!isCovered) continue;
        const Bitmap shown = renderer.Capture(*stage);
        picture->node->SetActive(false);
        EXPECT_EQ(renderer.Capture(*stage).pixels, shown.pixels) << min.x;
        picture->node->SetActive(true);
    }
    // Relies on the last round having left the picture in sight at its place.
    Expect({{80, 93, kBlue}});

    // Short of the bottom, over a bar that overlaps it, as a panel over the footer; one that only meets it leaves a
    // seam.
    picture->node->SetOffsets({20, 10}, {80, 60});
    sheet->node->SetOffsets({-10, 30}, {110, 90});
    Box* bar = Place<Box>(stage, {{-10, -10}, {110, 40}});
    bar->SetFill(kBlue);
    // No single box covers the picture from y 10 to 60: the bar takes it up to 40 and the sheet
    // from 30 on, and the 10 units they share close the gap.
    EXPECT_TRUE(isLeftOut());
    bar->node->SetOffsets({-10, -10}, {110, 30});
    EXPECT_FALSE(isLeftOut());
    bar->node->SetActive(false);
    sheet->node->SetOffsets({-10, -10}, {110, 90});

    sheet->SetFill(Color::White().WithAlpha(0.99f));
    EXPECT_FALSE(isLeftOut());
    sheet->SetFill(Color::White());
    // An opaque sheet hides only what is drawn before it, and as the first sibling it is drawn
    // before the picture.
    sheet->node->SetAsFirstSibling();
    EXPECT_FALSE(isLeftOut());
}

TEST_F(PixelTest, CapturesARectangleOfTheScreen) {
    Place<Image>(stage, kStage)->SetSprite(Flag());
    engine.Resize(Screen::kReferenceSize * 2, {});
    const TexturePtr shot = Texture::Create(renderer.CaptureScreen({{50, 100}, {90, 300}}));
    EXPECT_EQ(shot->Size(), (Vec2{40, 200}));
    // At two pixels a unit, the stage covers x 60 to 260 and y 100 to 300. Pixel 5 of the shot is
    // at x 55, left of the stage; pixel 15 is at x 65, on the flag's left half.
    EXPECT_EQ(shot->PixelAt(5, 5), Color::Black());
    EXPECT_EQ(shot->PixelAt(15, 5), kRed);
    EXPECT_EQ(shot->PixelAt(15, 195), kGreen);
}

TEST_F(PixelTest, ALargePictureIsDrawnFromTilesWithoutSeamsOrShifts) {
    // Columns and rows alternate, so that a tile shifted by a texel or blended with its neighbour shows.
    Bitmap picture(2100, 1000);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::array<uint8_t, 4> color{static_cast<uint8_t>(x % 2 * 255), static_cast<uint8_t>(y % 2 * 255), 0,
                                               255};
            std::memcpy(picture.Pixel(x, picture.height - 1 - y), color.data(), color.size());
        }
    }
    const SpritePtr sprite = Sprite::Create(picture);
    ASSERT_TRUE(sprite->texture->IsTiled());
    // Five columns by two rows: 2100 texels need a fifth column past 4 * 512 = 2048.
    EXPECT_EQ(sprite->texture->Tiles().size(), 10U);
    // One texel a pixel, with the tiles' edges at x 512 and, counted from the bottom, between y 487 and 488.
    Image* image = Place<Image>(stage, {{-480, -450}, {1620, 550}});
    image->SetSprite(sprite);
    const Color red = kRed, black = Color::Black(), yellow{1, 1, 0, 1}, green = kGreen;
    // The picture starts at -480, -450, so the edge at x 512 falls on pixel 32 and the one at y
    // 488 on pixel 38. The probes stand on both sides of each edge, where odd columns carry red
    // and odd rows green.
    const std::initializer_list<Probe> probes{{31, 40, red},   {32, 40, black}, {33, 40, red},
                                              {40, 37, green}, {40, 38, black}, {41, 37, yellow},
                                              {41, 38, red},   {0, 0, black},   {99, 99, yellow}};
    Expect(probes);

    // Scrolled, then covered by a sheet but for a strip: the tiles under it and those that the scroll left go, and
    // come back as the picture shows again where it was.
    image->node->SetOffsets({-1480, -450}, {620, 550});
    renderer.Capture(*stage);
    Box* sheet = Place<Box>(stage, {{-10, -10}, {110, 90}});
    sheet->SetRadius({.topLeft = 16, .topRight = 16});
    // The scroll of 1000 is even, so columns keep their colours: pixel 50 shows texel 1530 and
    // pixel 51 texel 1531, both in the odd row 545.
    Expect({{50, 50, Color::White()}, {50, 95, green}, {51, 95, yellow}});
    sheet->node->SetActive(false);
    image->node->SetOffsets({-480, -450}, {1620, 550});
    Expect(probes);
}

} // namespace
} // namespace velmora
