/*
 * Builds small pieces of interface from markup, steps them by frames and checks effects and
 * indicators both on the way and at rest. The reading on the way shows that an effect really moves
 * something; the one at the end shows that it stops exactly where it should and gives back what it
 * changed. Tests that go through several cases in one scene also depend on each case clearing up
 * before the next.
 */
#include "support/engine/WidgetTest.h"
#include "ui_kit/effects/CurvedLerp.h"
#include "ui_kit/effects/InvalidActionEffect.h"
#include "ui_kit/effects/ParticleAttraction.h"
#include "ui_kit/effects/repeating/AlphaPulse.h"
#include "ui_kit/effects/repeating/BounceEffect.h"
#include "ui_kit/effects/repeating/ColorPulse.h"
#include "ui_kit/indicators/PinScript.h"
#include "ui_kit/indicators/ProgressBar.h"
#include "ui_kit/indicators/ScrollContentNotification.h"
#include "ui_kit/pictures/SpriteItemBind.h"
#include "ui_kit/texts/NotificationOnScreen.h"
#include "ui_kit/texts/RollingNumberEffect.h"

namespace velmora {

class EffectsTest : public WidgetTest {
protected:
    Lifetime listener;
};

TEST_F(EffectsTest, ARefusalRunsOnceAtATimeAndLeavesNothingBehindWhenHidden) {
    Node* field = Create(R"(<Box controller="InvalidActionEffect" size="100" x="40" colorAffectedGraphics=".">
                              <Label name="errorText"/></Box>)");
    auto& effect = *field->Get<InvalidActionEffect>();
    effect.Play("first");
    Step(4);
    // The first refusal is still playing, so this one is ignored and not queued: its text does not
    // appear.
    effect.Play("second");
    EXPECT_EQ(effect.errorText->Text(), "first");
    EXPECT_LT(field->AnchoredPosition().x, 40);
    EXPECT_NE(field->graphic->GetColor(), Color::White());

    // Hiding breaks off the shake and the tint half way, so place and colour must come back at
    // once, without a frame; otherwise the next Play would start from a shifted field.
    field->SetActive(false);
    EXPECT_EQ(field->AnchoredPosition().x, 40);
    EXPECT_EQ(field->graphic->GetColor(), Color::White());
    field->SetActive(true);
    effect.Play("third");
    Step(40);
    EXPECT_EQ(effect.errorText->Text(), "third");
    EXPECT_EQ(field->AnchoredPosition().x, 40);
    EXPECT_EQ(field->graphic->GetColor(), Color::White());
}

TEST_F(EffectsTest, ABounceEndsOnTheGroundAtEveryFrameRate) {
    for (const double rate : {60, 30, 20}) {
        Node* gift = Create(R"(<Node size="50" y="70" with="BounceEffect"/>)");
        Step(5, 1 / rate);
        EXPECT_GT(gift->AnchoredPosition().y, 90);
        // Four seconds at each rate: 240 frames at 60, 80 at 20. The height is then read in three
        // frames running, so merely passing through 70 is not enough.
        Step(static_cast<int>(4 * rate), 1 / rate);
        for (int frame = 0; frame < 3; ++frame, Step(1, 1 / rate))
            EXPECT_NEAR(gift->AnchoredPosition().y, 70, 0.01f) << rate;
    }
}

TEST_F(EffectsTest, ParticlesReachTheirTargetAndAreAllCounted) {
    for (const std::string way : {"lerp", "slerp", "mirror-slerp"}) {
        Node* burst =
            Create(R"(<ParticleSystem size="0" y="-200" burst="12" with="ParticleAttraction" movementType=")" + way +
                   R"("><Node name="target" size="0" pos="200 700"/></ParticleSystem>)");
        int arrived = 0;
        int finishes = 0;
        // One event can report several particles, so the counts are added up: 12 must arrive,
        // while onFinishEvent comes once.
        burst->Get<ParticleAttraction>()->onParticlesReducedEvent.Connect(listener,
                                                                          [&](int count) { arrived += count; });
        burst->Get<ParticleAttraction>()->onFinishEvent.Connect(listener, [&] { ++finishes; });
        Step(59);
        EXPECT_EQ(finishes, 0);
        // The target lies about 728 from the burst's own origin, so being within 200 of it shows
        // the first particle well on its way before the finish.
        EXPECT_LT(Distance(burst->Get<ParticleSystem>()->Particles().front().position, {200, 700}), 200) << way;
        Step(30);
        EXPECT_EQ(std::pair(arrived, finishes), std::pair(12, 1));
        // The handlers refer to counters that belong to this pass, so the burst must be gone
        // before they are.
        burst->DestroyNow();
    }
}

TEST_F(EffectsTest, CountsComeOutWhole) {
    Node* label =
        Create(R"(<Label name="insideText" with="RollingNumberEffect ProgressBar"><Box name="insideBar"/></Label>)");
    auto& bar = *label->Get<ProgressBar>();
    // A share is cut, not rounded: 25.7 becomes 25. The sum of many additions must therefore not
    // fall just short of a whole number, or a count such as 29 would show as 28.
    EXPECT_EQ(bar.FormatText(0.257f), "25/100");
    for (int count = 1; count <= 100; ++count) {
        bar.IncreaseWith(1);
        EXPECT_EQ(label->Get<Label>()->Text(), fmt::format("{}/100", count));
    }
    label->Get<RollingNumberEffect>()->UpdateNumber(100.4, 0.2f, "+", "%");
    Step(5);
    EXPECT_NEAR(label->Get<RollingNumberEffect>()->GetCurrentNumber(), 50, 1);
    Step(10);
    // The target of 100.4 is shown as a whole 100, between the prefix and the suffix.
    EXPECT_EQ(label->Get<Label>()->Text(), "+100%");
}

TEST_F(EffectsTest, ANotificationKeepsOnlyItsLineBreaks) {
    Create(R"(<Use template="Kit/Dialogs/NotificationOnScreen"/>)")
        ->Get<NotificationOnScreen>()
        ->ShowNotification("a<br/>b <b>c</b>");
    EXPECT_EQ(Named<Label>("notificationText").Text(), "a\nb c");
}

TEST_F(EffectsTest, AScrollHintPulsesUntilThePlayerScrolls) {
    // The hint is kept after its end so that it can still be asked whether its animation has
    // finished.
    Create(R"(<Node><ScrollView name="view" size="300"><Column><Box height="900"/></Column></ScrollView>
              <Use name="hint" template="Kit/Lists/ScrollHint" scrollContent="view" destroyOnFinish="false"/></Node>)");
    Step(200);
    EXPECT_TRUE(Named("hint")->IsActive());
    fingers.Drag(Named("view"), {0, 100});
    Step(130);
    EXPECT_FALSE(Named("hint")->IsActive());
    EXPECT_TRUE(Named<ScrollContentNotification>("hint").IsAnimationFinished());
}

TEST_F(EffectsTest, ATapOnAScrollHintScrollsOnByMostOfAPageTowardsItsSide) {
    struct Case {
        const char* direction;
        const char* anchor;
        float start;
        float expected;
    };
    // A view of 300 over content of 900: a page of 0.8 × 300 is 0.4 of the 600 that it can scroll.
    for (const Case& c : {Case{"horizontal", "right", 0, 0.4f}, Case{"horizontal", "left", 1, 0.6f},
                          Case{"horizontal", "right", 0.8f, 1}, Case{"vertical", "bottom", 1, 0.6f},
                          Case{"vertical", "top", 0, 0.4f}}) {
        SCOPED_TRACE(std::string(c.direction) + " " + c.anchor);
        const bool sideways = std::string(c.direction) == "horizontal";
        Node* page = Create(fmt::format(R"(<Node size="300"><ScrollView name="view" anchor="fill" direction="{}">
                                <Box size="{}"/></ScrollView>
                              <Use name="hint" template="Kit/Lists/ScrollHint" anchor="{}" inset="40" scrollContent="view"/></Node>)",
                                        c.direction, sideways ? "900 300" : "300 900", c.anchor));
        auto& view = Named<ScrollView>("view");
        Step();
        sideways ? view.SetHorizontalNormalizedPosition(c.start) : view.SetVerticalNormalizedPosition(c.start);
        Step();
        fingers.Tap(Named("hint"));
        Step(60);
        // Vertically 1 is the top, so a hint at the bottom leads from 1 down to 1 - 0.4 = 0.6.
        // From 0.8 to the right, 0.8 + 0.4 would pass the end, so the view stops at 1.
        EXPECT_NEAR(view.NormalizedPosition()[sideways ? 0 : 1], c.expected, 0.01f);
        // The next page uses the names view and hint again, so this one must be gone before they
        // are looked up.
        page->Destroy();
        Step();
    }
}

TEST_F(EffectsTest, AnArcIsBowedHalfwayAndEndsOnItsTarget) {
    Node* coin = Create(R"(<Node size="0" with="CurvedLerp" firstSpawnPosition="2 0" deviationFactorY="1"/>)");
    coin->Get<CurvedLerp>()->Begin(true);
    Step(30);
    // The straight way to (2, 0) has its middle at (1, 0); the deviation lifts the coin by 1 there
    // and by nothing at the end.
    EXPECT_LT(Distance(coin->WorldPosition(), {1, 1}), 0.01f);
    Step(31);
    EXPECT_LT(Distance(coin->WorldPosition(), {2, 0}), 0.01f);
    EXPECT_FALSE(coin->IsActive());
}

TEST_F(EffectsTest, RemovedPulsesGiveTheLookBack) {
    Node* box = Create(R"(<Box with="AlphaPulse ColorPulse" Group.alpha="0.8"/>)");
    box->Get<AlphaPulse>()->Activate();
    box->Get<ColorPulse>()->Activate(false);
    Step(15);
    EXPECT_NEAR(box->group->Alpha(), 0.5f, 0.01f);
    EXPECT_NEAR(box->graphic->GetMaterial()->brightness, 0.585f, 0.01f);
    box->Get<AlphaPulse>()->Remove();
    box->Get<ColorPulse>()->Remove();
    Step();
    EXPECT_EQ(box->group->Alpha(), 0.8f);
    // The box is left with no material at all, rather than with one whose brightness has been
    // reset.
    EXPECT_EQ(box->graphic->GetMaterial(), nullptr);
}

TEST_F(EffectsTest, ACarnivalPinStopsSwappingWhenOneGameIsLeft) {
    auto& pin = *Create(R"(<Use template="Kit/Indicators/Pin">
        <Box name="game{index}" repeat="2"><Add.BetweenAlpha name="animatedSwappablePinImages" Duration="0.2"/></Box>
        </Use>)")
                     ->Get<PinScript>();
    pin.UpdateCarnivalPin(true, true);
    Step(90);
    EXPECT_EQ(std::pair(Named("game0")->group->Alpha(), Named("game1")->group->Alpha()), std::pair(0.0f, 1.0f));
    // The swap has just faded game0 out, so it has to come back as the one game left, while game1
    // is deactivated.
    pin.UpdateCarnivalPin(true, false);
    Step(120);
    EXPECT_EQ(Named("game0")->group->Alpha(), 1);
    EXPECT_FALSE(Named("game1")->IsActive());
}

TEST_F(EffectsTest, ASpriteNameReachesOnlyItsOwnSheet) {
    Node* logo = Create(R"(<Image with="SpriteItemBind AtlasLoader" sheet="Icons/ClubsLogos"/>)");
    // The same image takes both names in turn, so the second check also shows that a name not
    // found clears the sprite found before.
    for (const auto& [name, isFound] : {std::pair{"back-1-1", true}, {"../Icons/Dollars", false}}) {
        logo->Get<SpriteItemBind>()->Bind(name, logo->Get<AtlasLoader>());
        EXPECT_EQ(logo->Get<Image>()->GetSprite() != nullptr, isFound) << name;
    }
}

} // namespace velmora
