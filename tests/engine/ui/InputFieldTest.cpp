/*
 * Sends key, text, pointer and composition events through the input system to fields built from
 * markup, then checks text, selection, caret and raised events. Typed text reaches a field only
 * while it has the focus, so tests focus it from code or by a touch first. Each event is followed
 * by a step of the engine before anything is checked.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/input/TextEntry.h"
#include "support/engine/MarkupTest.h"

namespace velmora {
namespace {

using Phase = PointerEvent::Phase;
using Texts = std::vector<std::string>;

class InputFieldTest : public MarkupTest {
protected:
    // The handlers are connected once the field exists, so a literal given in the markup does not
    // show up among the events.
    InputField& Make(const std::string& attributes) {
        InputField& field = *Create(R"(<InputField size="300 100" )" + attributes + "/>")->Get<InputField>();
        field.onValueChanged.Connect(lifetime, [this](const std::string& text) { events.push_back("=" + text); });
        field.onSubmit.Connect(lifetime, [this](const std::string&) { events.emplace_back("submit"); });
        field.onEndEdit.Connect(lifetime, [this](const std::string&) { events.emplace_back("end"); });
        return field;
    }
    void Send(const InputEvent& event) {
        Input::Feed(event);
        Step();
    }
    void Press(Key key, KeyModifiers modifiers = {}) { Send(KeyEvent{.key = key, .modifiers = modifiers}); }
    static Vec2 PlaceOf(InputField& field, int index) {
        Label& label = field.TextLabel();
        return label.node->LocalToScreen(label.CharacterPosition(index) - Vec2{0, 10});
    }

    Texts events;
    Lifetime lifetime;
};

TEST_F(InputFieldTest, RaisesChangesFromCodeAndKeysThenSubmitsAndEnds) {
    InputField& field = Make(R"(limit="4" placeholderLiteral="Name")");
    EXPECT_TRUE(field.Placeholder().IsActive());
    field.SetText("Al");
    Send(TextEvent{"unheard"});
    field.Focus();
    EXPECT_TRUE(TextEntry::IsActive());
    // "Al" has room for two more under the limit of 4, so "ice" is cut to "ic". The "!" after it
    // changes nothing and raises no event.
    Send(TextEvent{"ice"});
    Send(TextEvent{"!"});
    Press(Key::Backspace);
    Press(Key::Enter);
    EXPECT_EQ(events, (Texts{"=Al", "=Alic", "=Ali", "submit", "end"}));
    EXPECT_FALSE(field.Placeholder().IsActive() || field.IsFocused() || TextEntry::IsActive());
}

TEST_F(InputFieldTest, AFingerPlacesTheCaretAndSelectsAndTheCaretStaysInView) {
    InputField& field = Make(R"(literal="silk and satin, lace and velvet, tulle and pearls")");
    // "and" takes indices 5 to 7, so dragging from 5 to 8 selects just that word.
    Send(PointerEvent{Phase::Down, 0, PlaceOf(field, 5)});
    Send(PointerEvent{Phase::Move, 0, PlaceOf(field, 8)});
    Send(PointerEvent{Phase::Up, 0, PlaceOf(field, 8)});
    EXPECT_EQ(field.SelectedText(), "and");

    Press(Key::X, {.control = true});
    Press(Key::End);
    Press(Key::V, {.control = true});
    // The cut leaves the spaces from both sides of the word, and the paste goes to the very end.
    EXPECT_EQ(field.Text(), "silk  satin, lace and velvet, tulle and pearlsand");
    EXPECT_TRUE(field.node->CanvasBounds().Contains(PlaceOf(field, field.Caret())));
    EXPECT_FALSE(field.TextLabel().Spills());

    Press(Key::Escape);
    // The field uses up the Escape that ends its editing, so nothing else sees the key as pressed.
    EXPECT_FALSE(Input::KeyDown(Key::Escape) || field.IsFocused());
    // Without the focus the text goes back to showing its beginning.
    EXPECT_TRUE(field.node->CanvasBounds().Contains(PlaceOf(field, 0)));
}

TEST_F(InputFieldTest, MovesBetweenLinesAndGrowsWithThem) {
    InputField& field = Make(R"(multiline="true" fontSize="24" padding="10")");
    field.Focus();
    Send(TextEvent{"one\ntwo\nthree"});
    Press(Key::Enter);
    // Enter adds a fourth, empty line here instead of submitting: four lines of 30 and a padding
    // of 10 above and below.
    EXPECT_EQ(field.Measure(Axis::Vertical).preferred, 4 * 30 + 20);
    EXPECT_TRUE(field.node->CanvasBounds().Contains(PlaceOf(field, field.Caret())));
    Press(Key::Up);
    Press(Key::Up);
    // The caret went from the empty last line up to the start of "two", so selecting to the line's
    // end takes that word.
    Press(Key::End, {.shift = true});
    EXPECT_EQ(field.SelectedText(), "two");
}

TEST_F(InputFieldTest, ShowsACompositionWithoutTakingIt) {
    InputField& field = Make(R"(literal="&lt;b>")");
    field.Focus();
    field.SetCaret(1);
    Send(CompositionEvent{"´", 1});
    // While a composition is open, Backspace must not take the "<" before the caret.
    Press(Key::Backspace);
    EXPECT_EQ(field.TextLabel().PlainText(), "<´b>");
    Send(TextEvent{"é"});
    // The composition raised no event of its own; only the finished letter does.
    EXPECT_EQ(events, Texts{"=<éb>"});
}

TEST_F(InputFieldTest, KeepsPasswordsHiddenAndReadOnlyTextsWhole) {
    TextEntry::SetClipboard("before");
    InputField& field = Make(R"(password="true" literal="abc")");
    field.Focus();
    Press(Key::A, {.control = true});
    // Cutting from a password neither copies nor removes anything.
    Press(Key::X, {.control = true});
    EXPECT_EQ(field.TextLabel().Text(), "•••");
    EXPECT_EQ(TextEntry::Clipboard(), "before");

    field.SetPassword(false);
    field.SetReadOnly(true);
    // Everything is still selected, so the read-only field copies it all but keeps its text.
    Press(Key::X, {.control = true});
    Send(TextEvent{"z"});
    EXPECT_EQ(TextEntry::Clipboard(), "abc");
    EXPECT_TRUE(events.empty());
}

TEST_F(InputFieldTest, ACopyIsIndependentAndAFieldMayBeDestroyedWhileEditing) {
    InputField& field = Make(R"(literal="one")");
    InputField& copy = *field.node->Clone(Root())->Get<InputField>();
    // The copy must not build a second set of inner nodes on top of the cloned ones.
    EXPECT_EQ(copy.node->ChildCount(), field.node->ChildCount());
    // The field destroys itself while reporting its own change, so "copy" must not be used after
    // the first text. The second text then finds no field to go to.
    copy.onValueChanged.Connect(lifetime, [&](const std::string&) { copy.node->DestroyNow(); });
    copy.Focus();
    Send(TextEvent{"!"});
    Send(TextEvent{"?"});
    EXPECT_EQ(field.TextLabel().Text(), "one");
    EXPECT_FALSE(TextEntry::IsActive());
}

} // namespace
} // namespace velmora
