/*
 * Builds labels from markup and checks which text they show, on which side they show it, how much
 * room it takes and when it is drawn again. The translator is static, shared by all labels, so a
 * call to Speak reaches labels that already exist. The tests therefore create labels first, change
 * the language afterwards and read the same references again.
 */
#include "engine/ui/Label.h"

#include "engine/render/Renderer.h"
#include "support/engine/MarkupTest.h"

namespace velmora {
namespace {

class LabelTest : public MarkupTest {
protected:
    // An empty translator is put back after each test, since the static one would otherwise carry
    // its language into the next.
    ~LabelTest() override { Label::SetTranslator({}); }

    // Knows the one tag "hello"; any other, such as "bye", gets nullopt and so counts as
    // untranslated.
    static void Speak(const std::string& hello, bool isRightToLeft = false) {
        const auto find = [hello](std::string_view tag) {
            return tag == "hello" ? std::optional(hello) : std::nullopt;
        };
        Label::SetTranslator({find, isRightToLeft});
    }
    Label& Make(const std::string& attributes) { return *Create("<Label " + attributes + "/>")->Get<Label>(); }
};

TEST_F(LabelTest, TagsFollowTheLanguageUntilCodeSetsAText) {
    Label& tagged = Make(R"(text="hello" active="false" size="300 40" align="left")");
    Label& overwritten = Make(R"(text="hello")");
    Label& literal = Make(R"(literal="hello")");
    Label& unknown = Make(R"(text="bye")");
    EXPECT_TRUE(tagged.IsUntranslated());

    Speak("Hi");
    // This is the text already shown, yet setting it from code must still cut the label off from
    // its tag, or the next language would replace it.
    overwritten.SetText("Hi");
    Label& copy = *tagged.node->Clone(Root())->Get<Label>();
    EXPECT_EQ(tagged.Lines()[0].left, 0);
    Speak("שלום", true);
    EXPECT_EQ(tagged.Text(), "שלום");
    EXPECT_EQ(copy.Text(), "שלום");
    // The label is inactive and 300 wide: its line moves from 0 to beyond 200, so hidden labels
    // are realigned too.
    EXPECT_GT(tagged.Lines()[0].left, 200);
    EXPECT_EQ(overwritten.Text(), "Hi");
    EXPECT_EQ(literal.Text(), "hello");
    EXPECT_EQ(unknown.Text(), "bye");
    EXPECT_TRUE(unknown.IsUntranslated());
    EXPECT_FALSE(tagged.IsUntranslated() || literal.IsUntranslated());
}

TEST_F(LabelTest, MirrorsItsAlignmentHoweverItWasFilled) {
    Node* row = Create(R"(<Node><Row name="row" size="400 40"><Label name="inRow" align="right" flex="1"/></Row>
        <Label name="byCode" size="300 40" align="top-left"/><Label name="kept" align="left" mirrors="false"/>
        <Label name="anchored" anchor="right" align="right"/></Node>)");
    Speak("مرحبا", true);
    Named<Label>("byCode").SetText("1,250");
    EXPECT_EQ(Named<Label>("byCode").ShownAlign(), TextAlign::TopRight);
    // Mirroring changes what is shown, while the alignment that was set stays as it was.
    EXPECT_EQ(Named<Label>("byCode").Align(), TextAlign::TopLeft);
    EXPECT_EQ(Named<Label>("inRow").ShownAlign(), TextAlign::Left);
    EXPECT_EQ(Named<Label>("kept").ShownAlign(), TextAlign::Left);
    EXPECT_EQ(Named<Label>("anchored").ShownAlign(), TextAlign::Left);
    Speak("Hi");
    EXPECT_EQ(Named<Label>("byCode").ShownAlign(), TextAlign::TopLeft);
    EXPECT_EQ(Named<Label>("inRow").ShownAlign(), TextAlign::Right);
    EXPECT_TRUE(row);
}

TEST_F(LabelTest, MeasuresWhatItShowsAndKnowsWhenItSpills) {
    Label& label = Make(R"(size="400 30" align="top-left" upperCase="true")");
    label.SetText("<b>Silk</b> gown");
    EXPECT_EQ(label.Text(), "<b>Silk</b> gown");
    EXPECT_EQ(label.PlainText(), "Silk gown");

    label.node->SetWidth(label.PreferredWidth());
    EXPECT_FALSE(label.Spills());
    label.node->SetWidth(label.PreferredWidth() - 2);
    EXPECT_TRUE(label.Spills());
    EXPECT_EQ(label.PreferredHeight(), 60);
    // Indices count the markup: 3 + 4 + 4 + 1 characters come before the "g" of "gown", so 12
    // starts the second line, at the lower edge of a box 30 high.
    EXPECT_EQ(label.CharacterPosition(12), (Vec2{-label.node->Width() / 2, -15}));

    label.SetOverflow(TextOverflow::Truncate);
    EXPECT_EQ(label.ShownCharacters(), 12);
    label.SetMinFontSize(12);
    EXPECT_EQ(label.ShownCharacters(), 16);
    EXPECT_FALSE(label.Spills());
}

TEST_F(LabelTest, DrawsOnlyWhenSomethingChanged) {
    Label& label = Make(R"(literal="a b💃" outline="2" shadow="black" strike="true")");
    Renderer& renderer = engine.GetRenderer();
    renderer.TakeFrame();
    // The space adds no quad.
    EXPECT_EQ(label.CurrentMesh().Quads().size(), 2 * 3 + 1 + 1u);
    EXPECT_EQ(renderer.DrawCalls(), 1);
    label.SetText("a b💃");
    EXPECT_FALSE(renderer.NeedsDraw());
    label.SetText("");
    EXPECT_TRUE(renderer.NeedsDraw());
}

} // namespace
} // namespace velmora
