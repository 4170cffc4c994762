/*
 * Builds nodes and components from markup written by the tests and follows them from reading and
 * expanding to compiling, building and, for scenes, replacing one another. Markup is expanded with
 * its parameters, slots and theme, compiled to a blueprint, and instances are built from that.
 * Several of these steps can be done ahead or spread over frames, so many tests check that the
 * slow way gives the same result as the direct one. Mistakes are gathered by ExpectedErrors, and
 * scene changes need a Step to happen.
 */
#include "engine/templates/Templates.h"

#include <gmock/gmock.h>
#include <fstream>

#include "engine/Assets.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Graveyard.h"
#include "engine/templates/Blueprint.h"
#include "engine/templates/Expander.h"
#include "engine/templates/Preparing.h"
#include "engine/templates/ReadAhead.h"
#include "engine/ui/graphics/Image.h"
#include "support/base/ExpectedErrors.h"
#include "support/engine/MarkupTest.h"

namespace velmora {
namespace {

struct Dot : Component {
    PROPERTY(Color, tint, {});
    PROPERTY(std::string, word, "");
    PROPERTY(float, weight, 1);
};
REGISTER_COMPONENT(Dot);

// The eye must be found or the template is reported as broken, the hat may be absent, and claws
// gathers as many as bear the name.
struct Owl : Component {
    PIECE(Dot, eye);
    OPTIONAL_PIECE(Node, hat);
    PIECES(Dot, claws);
};
REGISTER_COMPONENT(Owl);

/// Counts the instances that have been created.
struct Sleeper : Component {
    void OnCreate() override { ++created; }
    // Shared by the whole run, so a test that counts has to set it to 0 first.
    static inline int created = 0;
};
REGISTER_COMPONENT(Sleeper);

class TemplateTest : public MarkupTest {
protected:
    void SetUp() override {
        // Each test starts with this theme: a Dot weighs 2 unless its markup says otherwise, and
        // the style "big" adds a size and a half-transparent red.
        Write("Theme/Theme", R"(<Theme><Value name="red" is="#FF0000"/><Style for="Dot" weight="2"/>
            <Style for="Dot" name="big" size="100 40" tint="@red/0.5"/></Theme>)");
    }
};

TEST_F(TemplateTest, NestsWithParametersSlotsStylesAndChanges) {
    Write("Frame", R"(<Node><Param name="title" default="none"/><Param name="extra"/>
        <Dot name="eye" word="{title}"/><Dot name="extra" if="{extra}"/><Node name="body"><Slot/></Node></Node>)");
    Node* root = Create(R"(<Use template="Frame" controller="Owl" title="hello">
        <Set target="body" height="50"/>
        <Dot name="eye" style="big" anchor="top-fill" inset="10"/><Dot name="claws" repeat="2" word="c{index}"/></Use>)");

    const Owl* owl = root->Get<Owl>();
    EXPECT_EQ(root->name, "Test");
    EXPECT_EQ(root->Child(0)->Get<Dot>()->word, "hello");
    // The parameter has no default and none is passed, so the condition is empty and the node is
    // left out.
    EXPECT_FALSE(root->Find("extra"));
    // Both files have a Dot named eye. The one in Frame is merely a node of the frame; the one
    // written in Test went into the slot and fills the controller's piece.
    EXPECT_EQ(owl->eye->node->Path(), "Test/body/eye") << "the controller's own file comes first";
    EXPECT_EQ(owl->eye->tint, (Color{1, 0, 0, 0.5f}));
    // The weight comes from the unnamed style, which still applies beside the named one.
    EXPECT_EQ(owl->eye->weight, 2);
    // The style's height of 40 gives 658 to 698, and the inset of 10 at both ends of the width
    // gives 10 to 758.
    EXPECT_EQ(owl->eye->node->CanvasBounds(), (Rect{{10, 658}, {758, 698}}));
    // The index counts from 0, so the second of the two reads c1.
    EXPECT_EQ(owl->claws.at(1)->word, "c1");
}

TEST_F(TemplateTest, AValueWrittenAgainIsParsedForItsOwnKindAndEachInstanceHasItsOwn) {
    // The same text "3" is written for a string and for a number, so a value kept from one must
    // not be handed to the other.
    Node* root =
        Create(R"(<Node><Dot name="a" word="3" weight="3"/><Dot name="b" word="3" weight="3" repeat="2"/></Node>)");
    const std::vector<Dot*> dots{root->Child(0)->Get<Dot>(), root->Child(1)->Get<Dot>(), root->Child(2)->Get<Dot>()};
    dots[0]->word = "changed";
    // This Dot and the next come from a single element through repeat, so a change in one would
    // show in the other if they shared their values.
    dots[1]->weight = 5;
    EXPECT_EQ(dots[2]->word, "3");
    EXPECT_EQ(dots[2]->weight, 3);
    EXPECT_EQ(dots[0]->weight, 3);
}

TEST_F(TemplateTest, ACopyKeepsItsStateAndPointsIntoItself) {
    Node* root =
        Create(R"(<Node><Node name="outside"/><Owl name="owl" hat="outside"><Add.Dot name="eye"/></Owl></Node>)");
    root->Find("owl")->Get<Dot>()->word = "changed";
    Node* copy = root->Find("owl")->Clone(root);
    // A piece that points into the original must point into the copy afterwards. Add.Dot sits on
    // the owl's own node, so here that is the copy itself.
    EXPECT_EQ(copy->Get<Owl>()->eye->node, copy);
    EXPECT_EQ(copy->Get<Owl>()->eye->word, "changed");
    // The hat lies outside what was cloned, so the copy refers to the same node.
    EXPECT_EQ(copy->Get<Owl>()->hat, root->Find("outside"));
}

TEST_F(TemplateTest, ReportsAMistakeWithFileLineAndName) {
    for (const auto& [xml, message] : std::vector<std::pair<std::string, std::string>>{
             {"<Owl/>", "Test.xml:2: Owl: nothing of the right type fills eye"},
             {"<Dot wieght='1'/>", "Test.xml:2: wieght"},
             {"<Dot weight='heavy'/>", "Test.xml:2: weight: \"heavy\" is not a number"},
             {"<Dot tint='@blue'/>", "Test.xml:2: tint: the theme has no @blue"},
             {"<Dot name='a' style='tiny'/>", "Test.xml:2: a: the theme has no style"},
             {"<Cat/>", "Test.xml:2: Cat"},
             {"<Use template='Test'/>", "holds itself"},
             {"<Set target='nobody'/>", "nothing here is named \"nobody\""},
             {"<Dot", "Test.xml:2: XML"}}) {
        ExpectedErrors errors;
        EXPECT_FALSE(Create("<Node>\n" + xml + "</Node>"));
        // Exactly one message is expected, so a mistake must not be reported again by a later
        // stage.
        EXPECT_THAT(errors.messages, testing::ElementsAre(testing::HasSubstr(message)));
    }
}

TEST_F(TemplateTest, AScenesLoadWaitsForLeaveAndAMissingOneChangesNothing) {
    Write("Scenes/One", "<Node><Node name='kept'/></Node>");
    Scenes& scenes = Scenes::Current();
    std::string missing;
    const Lifetime listening;
    scenes.onMissing.Connect(listening, [&](const std::string& name) { missing = name; });
    scenes.Load("One");
    Step();
    const Ref<Node> first = Root()->Child(0);
    // Found while it still belongs to the first scene, which is destroyed below without it.
    const Ref<Node> kept = first->Find("kept");
    scenes.KeepAcrossScenes(*kept);

    // The theme's file does exist at that place, but it is no scene: the load is reported as
    // missing and the first scene stays.
    scenes.Load("../Theme/Theme");
    Step();
    EXPECT_EQ(missing, "../Theme/Theme");
    const auto load = scenes.LoadInBackground("One");
    load->allowActivation = false;
    // However many frames pass, the old scene remains until activation is allowed.
    Step(5);
    EXPECT_TRUE(first);
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone && !first && kept);
}

// Hidden by a cover, the old scene ends in the frame that lets the next one come, which is built at the next frame's
// start as before; a broken one leaves the old scene where it is.
TEST_F(TemplateTest, AHiddenSceneEndsBeforeTheFrameThatBringsTheNextOne) {
    Write("Scenes/One", "<Node/>");
    Write("Scenes/Two", "<Node/>");
    Write("Scenes/Broken", "<Owl/>");
    Scenes& scenes = Scenes::Current();
    scenes.Load("One");
    Step();
    const Ref<Node> one = Root()->Child(0);
    // Returns the change as a function, so that engine.Step can make it inside the frame, as a
    // cover would on closing.
    const auto uncover = [](const std::shared_ptr<SceneLoad>& load) {
        return [load] {
            load->allowActivation = true;
            load->isHidden = true;
        };
    };

    ExpectedErrors errors;
    const auto broken = scenes.LoadInBackground("Broken");
    broken->allowActivation = false;
    Step(3);
    engine.Step(uncover(broken));
    // Being hidden would end the old scene in this very frame, but not when the next one can't be
    // built.
    EXPECT_TRUE(one) << "kept, since what comes is broken";
    Step();
    EXPECT_TRUE(one && broken->isDone);

    const auto two = scenes.LoadInBackground("Two");
    two->allowActivation = false;
    Step(3);
    engine.Step(uncover(two));
    EXPECT_FALSE(one);
    EXPECT_FALSE(two->isDone);
    // In the frame between, the old scene has ended and the new one is not built, and the old name
    // still holds.
    EXPECT_EQ(scenes.ActiveName(), "One");
    Step();
    EXPECT_TRUE(two->isDone);
    EXPECT_EQ(scenes.ActiveName(), "Two");
    // The new scene has replaced the old one and was not added beside it.
    EXPECT_EQ(Root()->Children().size(), 1u);
}

// Behind a cover, once the old scene has ended, a large scene is made over frames: the screen stays empty and nothing
// of it lives until it comes, whole.
TEST_F(TemplateTest, AHiddenSceneIsMadeOverFramesOnceTheOldOneHasEnded) {
    Sleeper::created = 0;
    Write("Scenes/One", "<Node/>");
    std::string rows;
    for (int row = 0; row < 6000; ++row) rows += "<Sleeper name='row'/>";
    Write("Scenes/Hall", "<Owl>" + rows + "<Dot name='eye' word='last'/></Owl>");
    Scenes& scenes = Scenes::Current();
    scenes.Load("One");
    Step();
    const Ref<Node> one = Root()->Child(0);
    // Compiled beforehand, so that the frames counted below are spent on making the instance.
    Templates::Preload("Scenes/Hall");

    const auto hall = scenes.LoadInBackground("Hall");
    hall->allowActivation = false;
    Step();
    engine.Step([&] { hall->allowActivation = hall->isHidden = true; });
    EXPECT_FALSE(one);
    int frames = 0;
    // The limit keeps a load that never finishes from hanging the test.
    for (; !hall->isDone && frames < 1000; ++frames) {
        EXPECT_TRUE(Root()->Children().empty());
        // Rows already made are still asleep: OnCreate comes when the finished scene is put under
        // the root.
        EXPECT_EQ(Sleeper::created, 0);
        Step();
    }
    ASSERT_TRUE(hall->isDone);
    EXPECT_GT(frames, 1) << "six thousand rows take more than one slice";
    EXPECT_EQ(scenes.ActiveName(), "Hall");
    ASSERT_EQ(Root()->Children().size(), 1u);
    // The eye is written after all 6000 rows, so finding it shows that the scene came whole.
    EXPECT_EQ(Root()->Child(0)->Get<Owl>()->eye->word, "last");
    EXPECT_EQ(Sleeper::created, 6000);
}

// An instance begun a slice at a time is the one that the next instance of its template takes, and another template
// begun drops it.
TEST_F(TemplateTest, AnInstanceMadeASliceAtATimeIsTheNextOneBuilt) {
    Write("Parts/Flock", "<Owl><Dot name='eye' word='a'/><Dot name='claws' repeat='40'/></Owl>");
    Write("Parts/Other", "<Node/>");
    constexpr int kSlice = 32;
    // True means that nothing is left to do in slices. Here that is so because the template has
    // not been compiled, and a caller that loops until true does not hang on it.
    EXPECT_TRUE(Templates::BuildSome("Parts/Flock", kSlice)) << "not compiled: left for its instance";
    Templates::Preload("Parts/Flock");
    Templates::Preload("Parts/Other");
    int slices = 1;
    while (!Templates::BuildSome("Parts/Flock", kSlice)) ++slices;
    EXPECT_GT(slices, 2);
    // Takes over the finished instance; the checks below show that its pieces were filled as in
    // one built at once.
    const std::unique_ptr<Node> flock = Templates::Build("Parts/Flock");
    ASSERT_TRUE(flock);
    EXPECT_EQ(flock->Get<Owl>()->eye->word, "a");
    EXPECT_EQ(flock->Get<Owl>()->claws.size(), 40u);
    EXPECT_FALSE(flock->Get<Owl>()->IsLive()) << "asleep until it has a parent";

    // False: the instance before was taken, so a new one is begun here and not finished.
    EXPECT_FALSE(Templates::BuildSome("Parts/Flock", kSlice));
    // Beginning the other template drops the unfinished Flock, so the build below has to start
    // from nothing.
    EXPECT_TRUE(Templates::BuildSome("Parts/Other", kSlice));
    const std::unique_ptr<Node> again = Templates::Build("Parts/Flock");
    EXPECT_EQ(again->Get<Owl>()->claws.size(), 40u) << "made whole, since the begun one was dropped";
}

TEST_F(TemplateTest, EachInstanceIsAnnouncedByItsPathAndAMissingOneIsNot) {
    Write("Scenes/One", "<Node/>");
    Write("Prefabs/Panel", "<Node/>");
    std::vector<std::string> built;
    const Lifetime listening;
    Templates::Built().Connect(listening, [&](const std::string& path) { built.push_back(path); });
    Scenes::Current().Load("One");
    Step();
    Templates::Create("Prefabs/Panel", Root());
    Templates::CreateInactive("Prefabs/Panel", Root());
    Templates::Create("Prefabs/Nothing", Root());
    // An instance created inactive is announced like any other, and a scene by its path below
    // Scenes.
    EXPECT_EQ(built, (std::vector<std::string>{"Scenes/One", "Prefabs/Panel", "Prefabs/Panel"}));
}

TEST_F(TemplateTest, WhatAReplacedSceneOwnedHearsNothingOfThatFramesDeliveries) {
    struct Shelf : Component {
        Lifetime requests;
    };
    Write("Scenes/One", "<Node/>");
    // Stands for a request that ends with the component's lifetime, and so with the scene that
    // holds it.
    const Owner owner = Root()->AddChild()->Add<Shelf>()->requests;
    Scenes::Current().Load("One");
    // Starts as true, so that the test also fails if the step never runs the function.
    bool wasHeard = true;
    engine.Step([&] { wasHeard = owner.IsAlive(); });
    EXPECT_FALSE(wasHeard);
}

TEST_F(TemplateTest, ASceneThatWaitsToBeShownIsCompiledOverFramesAndComesOutAsIfCompiledWhole) {
    std::string rows;
    for (int row = 0; row < 400; ++row) rows += "<Dot name='row' word='w" + std::to_string(row) + "'/>";
    Write("Scenes/Long", "<Owl>" + rows + "<Dot name='eye' tint='@red'/></Owl>");
    const auto load = Scenes::Current().LoadInBackground("Long");
    load->allowActivation = false;
    Step();
    EXPECT_GT(load->progress, 0);
    // One frame has compiled part of the 400 rows, which shows that the work is really divided.
    EXPECT_LT(load->progress, SceneLoad::kReady);
    load->allowActivation = true;
    // Once activation is allowed, a single frame does whatever is left, however much that is.
    Step();
    ASSERT_TRUE(load->isDone);
    const Ref<Owl> owl = Root()->Child(0)->Get<Owl>();
    ASSERT_TRUE(owl);
    EXPECT_EQ(owl->eye->tint, (Color{1, 0, 0, 1}));
    // Rows 0 to 399 come before the eye, so the last of them is child 399.
    EXPECT_EQ(Root()->Child(0)->Child(399)->Get<Dot>()->word, "w399");

    ExpectedErrors errors;
    Write("Scenes/Broken", "<Owl>" + rows + "</Owl>");
    const auto broken = Scenes::Current().LoadInBackground("Broken");
    broken->allowActivation = false;
    // The missing eye can come to light while the scene waits or when it is due; either way it is
    // reported once, and the scene on screen stays.
    Step(5);
    broken->allowActivation = true;
    Step(2);
    EXPECT_THAT(errors.messages, testing::ElementsAre(testing::HasSubstr("nothing of the right type fills eye")));
    EXPECT_TRUE(owl);
}

// What a scene will show can be made ready while it waits, from its compiled template alone.
TEST_F(TemplateTest, TheComponentsThatAnInstanceShowsAtOnceAreMadeFromTheTemplateAlone) {
    Write("Parts/Shown",
          "<Node><Dot word='a'/><Node active='false'><Dot word='hidden'/></Node><Dot word='off' enabled='false'/>"
          "<Dot word='inactive' active='false'/>"
          "<Node><Dot word='b'/><Owl><Dot name='eye' word='c'/></Owl></Node></Node>");
    const ComponentType& dots = ComponentType::Of<Dot>();
    std::vector<std::string> words;
    // Returns false at the second word, which interrupts the walk after "b". The number that
    // LookAtShown gives back is where to go on; -1 means that there is nothing more.
    const auto takeTwo = [&](Component& dot) {
        // The component handed over has no node: it was made from the template for looking at, not
        // as part of an instance.
        EXPECT_EQ(dot.node, nullptr);
        words.push_back(static_cast<Dot&>(dot).word);
        return words.size() != 2;
    };
    EXPECT_EQ(Templates::LookAtShown("Parts/Shown", dots, 0, takeTwo), -1) << "not compiled yet";
    EXPECT_TRUE(words.empty());

    Templates::Preload("Parts/Shown");
    const int next = Templates::LookAtShown("Parts/Shown", dots, 0, takeTwo);
    // Left out are the Dot below an inactive node, the disabled one and the inactive one.
    EXPECT_THAT(words, testing::ElementsAre("a", "b"));
    // Resumed from next, the walk adds only "c" and repeats neither "a" nor "b".
    EXPECT_EQ(Templates::LookAtShown("Parts/Shown", dots, next, takeTwo), -1);
    EXPECT_THAT(words, testing::ElementsAre("a", "b", "c"));
}

// A large template's pieces are found over frames too, once its nodes are compiled.
TEST_F(TemplateTest, ATemplateCompiledANodeAtATimeFindsItsPiecesAComponentAtATime) {
    Write("Parts/Flock",
          "<Node><Owl name='a'><Dot name='eye'/></Owl>"
          "<Owl name='b'><Dot name='eye' word='b'/><Dot name='claws' repeat='2'/></Owl></Node>");
    const Element root = Expander::Expand("Parts/Flock");
    Blueprint::Compiler compiler(root);
    // Starts at 1 because the loop doesn't count the call that returns true. The nodes are two
    // Owls, their two eyes and two claws, which makes six, and each carries one component, six
    // more.
    int calls = 1;
    while (!compiler.Advance(1)) ++calls;
    EXPECT_EQ(calls, 12) << "six nodes below the root, then six components";
    const std::unique_ptr<Node> flock = compiler.Take().Build();
    const Owl* b = flock->Child(1)->Get<Owl>();
    EXPECT_EQ(b->eye->word, "b");
    EXPECT_EQ(b->claws.size(), 2u);
    // Both Owls have an eye, and each must get the one below itself.
    EXPECT_EQ(flock->Child(0)->Get<Owl>()->eye->node, flock->Child(0)->Child(0));
}

// Its widgets' memory goes over the next frames, but it ends at once, and what may call back or hold a picture goes
// with that frame as before. Once the last of it is freed, the engine says so, so that the room may go back.
TEST_F(TemplateTest, AReplacedSceneEndsAtOnceAndItsWidgetsAreFreedOverTheFramesThatFollow) {
    struct Shelf : Component {
        Lifetime requests;
    };
    std::string rows;
    for (int row = 0; row < 200; ++row) rows += "<Row><Box/><Label literal='row'/><Image/></Row>";
    Write("Scenes/Long", "<Node>" + rows + "</Node>");
    Write("Scenes/One", "<Node/>");
    Scenes::Current().Load("Long");
    Step();
    Node* scene = Root()->Child(0);
    const Ref<Node> row = scene->Child(0);
    // Ends with the component, so it shows whether a callback meant for the old scene could still
    // arrive.
    const Owner owner = scene->Add<Shelf>()->requests;
    Image* downloaded = scene->Child(1)->GetInChildren<Image>();
    Image* asset = scene->Child(2)->GetInChildren<Image>();
    TexturePtr made = Texture::Create(Bitmap(4, 4));
    const std::weak_ptr<const Texture> picture = made;
    // Moved in, so that the image is the sole owner and the weak pointer tells when the picture
    // goes.
    downloaded->SetTexture(std::move(made));
    // This sprite has a path and the test keeps a pointer to it, so its use count shows whether
    // the image still holds on to it.
    const auto icon = std::make_shared<Sprite>(Sprite{.path = "Icons/Kept", .texture = Texture::Create(Bitmap(4, 4))});
    asset->SetSprite(icon);

    int timesFreed = 0;
    engine.onMuchFreed = [&] { ++timesFreed; };
    Scenes::Current().Load("One");
    bool wasHeard = true;
    engine.Step([&] { wasHeard = owner.IsAlive(); });
    EXPECT_FALSE(wasHeard);
    EXPECT_EQ(timesFreed, 0) << "not while the graveyard holds some of it";
    // The row is gone for its users at once, although its memory may still wait in the graveyard.
    EXPECT_FALSE(row);
    EXPECT_TRUE(picture.expired());
    EXPECT_GT(Graveyard::Count(), 0u);
    // Unlike the picture made by hand, the sprite with a path is still held by an image that waits
    // to be freed.
    EXPECT_GT(icon.use_count(), 1);
    for (int frame = 0; frame < 1000 && Graveyard::Count() > 0; ++frame) Step();
    EXPECT_EQ(Graveyard::Count(), 0u);
    EXPECT_EQ(icon.use_count(), 1);
    // One frame more after the graveyard is empty: the notice must have come by now, and not
    // twice.
    Step();
    EXPECT_EQ(timesFreed, 1) << "once the last of it has gone, and once only";
}

// A scene's hidden pages hold images that never showed their pictures: ending it reads none of them, which would
// only be freed again, and a broken one that never showed is never reported.
TEST_F(TemplateTest, AnEndingSceneReadsNoPictureThatItNeverShowed) {
    // Reading this file as a picture would log an error, so an empty list of errors shows that it
    // was never read.
    std::ofstream(Assets::Find("").value() / "Unshown.png", std::ios::binary) << "not a picture";
    Write("Scenes/Pages", R"(<Node><Node active="false"><Image name="image" sprite="Unshown"/></Node></Node>)");
    Write("Scenes/One", "<Node/>");
    Scenes::Current().Load("Pages");
    Step();
    EXPECT_FALSE(Root()->Child(0)->Find("image")->Get<Image>()->IsSpriteLoaded());

    const ExpectedErrors errors;
    Scenes::Current().Load("One");
    // The images are freed over several frames, and the picture must stay unread through the last
    // of them.
    for (int frame = 0; frame < 100 && Graveyard::Count() > 0; ++frame) Step();
    Step();
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(TemplateTest, ReadsAheadTheTemplatesOfItsFoldersExpandedAndReportsMistakesWhenOneIsAskedFor) {
    Write("Parts/Eye", "<Dot word='{look}'><Param name='look'/></Dot>");
    Write("Screens/One", "<Node><Use template='Parts/Eye' look='wide' style='big'/></Node>");
    Write("Screens/Broken", "<Node>\n<Dot tint='@blue'/></Node>");
    ReadAhead ahead({"Screens"});
    // Waits until all is read, so that the checks below don't depend on how fast the reading goes.
    ahead.Finish();

    const std::optional<Element> one = ReadAhead::Take("Screens/One");
    ASSERT_TRUE(one);
    const Element& eye = one->children.at(0);
    EXPECT_EQ(eye.tag, "Dot");
    EXPECT_EQ(eye.Get("word"), "wide");
    // The theme's @red/0.5 has been replaced by its value, so what is taken needs no more lookups
    // in the theme.
    EXPECT_EQ(eye.Get("tint"), "#FF0000/0.5") << "styled, with the theme's values in";
    EXPECT_FALSE(ReadAhead::Take("Screens/One")) << "taken once";
    // Parts/Eye was read to expand the screen that uses it, but it is not offered by itself.
    EXPECT_FALSE(ReadAhead::Take("Parts/Eye")) << "outside its folders";
    // The broken screen is simply not there. Its mistake is reported when an instance is asked
    // for, as happens next.
    EXPECT_FALSE(ReadAhead::Take("Screens/Broken"));
    {
        ExpectedErrors errors;
        EXPECT_FALSE(Templates::Create("Screens/Broken", Root()));
        EXPECT_THAT(errors.messages, testing::ElementsAre(testing::HasSubstr("Broken.xml:2: tint: the theme has no")));
    }

    // A single template can be named beside the folders, and then it is offered too.
    ReadAhead again({"Screens", "Parts/Eye"});
    again.Finish();
    EXPECT_FALSE(ReadAhead::Hurry("Screens/One")) << "read: nothing to wait for";
    EXPECT_FALSE(ReadAhead::Hurry("Parts/Nose")) << "never to be read";
    EXPECT_EQ(ReadAhead::Take("Parts/Eye")->tag, "Dot") << "named by its own path";
    ReadAhead last({"Screens"});
    last.Finish();
    // Forget also drops what was read ahead but not yet taken.
    Templates::Forget();
    EXPECT_FALSE(ReadAhead::Take("Screens/One")) << "forgotten, so that changed files count";
}

// The main thread asks from the last while the other reads from the first, so that both fill the files' and the
// theme's caches at once; under the thread sanitizer this shows whether they ever touch them unguarded.
TEST_F(TemplateTest, WhatIsReadAheadIsCompiledInTheFramesThatLeaveTimeAndAMistakeWaitsForItsFirstInstance) {
    Write("Screens/One", "<Owl><Dot name='eye' word='seen'/></Owl>");
    Write("Screens/Broken", "<Owl/>");
    ReadAhead ahead({"Screens"});
    ahead.Finish();
    ExpectedErrors errors;
    for (int frame = 0; frame < 100; ++frame) Templates::CompileAhead(std::chrono::steady_clock::now());
    // Nothing is left to take, because CompileAhead has taken the expanded template itself.
    EXPECT_FALSE(ReadAhead::Take("Screens/One")) << "taken to be compiled";
    // The broken template has been through the same frames, yet its mistake stays silent until the
    // Create below asks for it.
    EXPECT_TRUE(errors.messages.empty());
    const Owl* owl = Templates::Create<Owl>("Screens/One", Root());
    ASSERT_TRUE(owl);
    EXPECT_EQ(owl->eye->word, "seen");
    EXPECT_FALSE(Templates::Create("Screens/Broken", Root()));
    EXPECT_THAT(errors.messages, testing::ElementsAre(testing::HasSubstr("nothing of the right type fills eye")));
}

// A file that one expansion alone has read goes at its end, since that template's blueprint stays; one that a second
// has read stays parsed for those that may nest it later.
TEST_F(TemplateTest, AFileStaysParsedOnceASecondTemplateHasReadIt) {
    Write("Parts/Eye", "<Dot word='first'/>");
    Write("A", "<Node><Use template='Parts/Eye'/><Use template='Parts/Eye'/></Node>");
    for (const char* user : {"B", "C"}) Write(user, "<Node><Use template='Parts/Eye'/></Node>");
    // Changes the file on disk, so that the word found later tells whether the file was read again
    // or its parsed form was used.
    const auto rewrite = [](const std::string& word) {
        std::ofstream(*Assets::Find("Parts/Eye.xml")) << "<Dot word='" << word << "'/>";
    };
    const auto wordOf = [](const std::string& path) { return Expander::Expand(path).children.at(0).Get("word"); };
    EXPECT_EQ(wordOf("A"), "first");
    rewrite("second");
    EXPECT_EQ(wordOf("B"), "second") << "read by A alone, though twice, it went with A's expansion";
    rewrite("third");
    // The file says "third" by now. B was the second template to read it, so its parsed form was
    // kept and C still gets "second".
    EXPECT_EQ(wordOf("C"), "second") << "read by two, it stays";
}

TEST_F(TemplateTest, TemplatesAskedForWhileTheyAreReadAheadComeOutAsIfReadAlone) {
    constexpr int kCount = 40;
    Write("Parts/Eye", "<Dot word='{look}'><Param name='look'/></Dot>");
    for (int index = 0; index < kCount; ++index) {
        Write(fmt::format("Screens/S{:02}", index),
              fmt::format("<Node><Use template='Parts/Eye' look='{}' style='big'/></Node>", index));
    }
    const ReadAhead ahead({"Screens"});
    // Goes from the last to the first, so that the two sides start at opposite ends and meet
    // somewhere on the way.
    for (int index = kCount - 1; index >= 0; --index) {
        const std::string path = fmt::format("Screens/S{:02}", index);
        std::optional<Element> root = ReadAhead::Take(path);
        // Nothing to take means that this screen has not been read ahead, so it is expanded here.
        // The checks below must hold whichever way it came.
        if (!root) root = Expander::Expand(path);
        const Element& eye = root->children.at(0);
        EXPECT_EQ(eye.Get("word"), std::to_string(index)) << path;
        EXPECT_EQ(eye.Get("tint"), "#FF0000/0.5") << path;
    }
}

TEST_F(TemplateTest, ALongFrameSkipsNoEventOfAClip) {
    Node* root = Create(R"(<Dot><Add.Animator initial="Spin">
        <Clip name="Spin" length="0.1" loop="true"><Event time="0.05" name="a"/><Event time="0.1" name="b"/></Clip>
        <Clip name="Grow" length="0.5"><Track property="Dot.weight" keys="0:0 0.5:10"/></Clip>
        <Transition to="Grow" trigger="grow"/></Add.Animator></Dot>)");
    Animator* animator = root->Get<Animator>();
    std::string events;
    animator->onEvent.Connect(Forever(), [&](const std::string& name) { events += name; });
    Step(1, 0.26);
    // In 0.26 seconds the clip of 0.1 passes a at 0.05, 0.15 and 0.25, and b at 0.1 and 0.2.
    EXPECT_EQ(events, "ababa");

    animator->SetTrigger("grow");
    Step(1, 0.25);
    // Half of the 0.5 seconds have passed, so the weight is halfway between 0 and 10.
    EXPECT_NEAR(root->Get<Dot>()->weight, 5, 1e-3);
    animator->JumpToEnd();
    EXPECT_EQ(root->Get<Dot>()->weight, 10);
}

// A banner slides back out by its clip played backwards; a popup asks whether its clip has run past the end.
TEST_F(TemplateTest, AClipPlaysBackwardsAndCountsPastItsEnds) {
    Node* root = Create(R"(<Dot><Add.Animator initial="Grow">
        <Clip name="Grow" length="0.5"><Track property="Dot.weight" keys="0:0 0.5:10"/>
          <Event time="0.1" name="a"/><Event time="0.4" name="b"/></Clip>
        <Clip name="Spin" length="0.1" loop="true"><Event time="0.05" name="a"/><Event time="0.1" name="b"/></Clip>
        <Clip name="Rest" length="1"/>
        <Transition from="Spin" to="Rest"/></Add.Animator></Dot>)");
    Animator* animator = root->Get<Animator>();
    // A reference, so that later checks read the component's present weight.
    const float& weight = root->Get<Dot>()->weight;
    std::string events;
    animator->onEvent.Connect(Forever(), [&](const std::string& name) { events += name; });
    Step(3, 0.25);
    EXPECT_EQ(events, "ab");
    EXPECT_EQ(weight, 10);
    // Three steps of 0.25 make 0.75 seconds, one and a half times the clip's length. The time
    // counts on although the weight stays at 10.
    EXPECT_FLOAT_EQ(animator->NormalisedTime(), 1.5f);

    animator->speed = -1;
    // Starts at the clip's end, since a negative speed leads from there to its beginning.
    animator->Play("Grow", 1);
    Step(1, 0.25);
    EXPECT_NEAR(weight, 5, 1e-3);
    Step(2, 0.25);
    EXPECT_EQ(events, "abba");
    EXPECT_EQ(weight, 0);
    // From 0.5 seconds back by 0.75 leaves -0.25, which is -0.5 of the length. On the way b came
    // before a, so the events now read "abba".
    EXPECT_FLOAT_EQ(animator->NormalisedTime(), -0.5f);
    EXPECT_TRUE(animator->PlayedThrough());

    events.clear();
    animator->Play("Spin", 1);
    Step(1, 0.26);
    // Backwards from 0.1 by 0.26: a at 0.05, then b and a in the round before, then b and a once
    // more. The b at the starting point itself is not sent.
    EXPECT_EQ(events, "ababa");
    EXPECT_EQ(animator->State(), "Spin");
    Step(3, 0.06);
    EXPECT_EQ(animator->State(), "Rest");

    events.clear();
    animator->speed = 1;
    animator->Play("Grow", 0.5f);
    animator->JumpToEnd();
    // Play starts at 0.25 seconds, after a at 0.1. The jump sends just what lies between there and
    // the end, which is b at 0.4.
    EXPECT_EQ(events, "b");
    EXPECT_EQ(weight, 10);
}

} // namespace
} // namespace velmora
