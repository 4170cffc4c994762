/*
 * Drives the editor without any field or screen: text goes in under a set of rules, and the codes,
 * caret and selection are read back. Lengths and positions count UTF-16 units.
 */
#include "engine/text/TextEditor.h"

#include <gtest/gtest.h>

#include "base/Unicode.h"

namespace velmora {

TEST(TextEditor, RulesDecideWhatIsKept) {
    // A grapheme is kept whole or not at all: "ab" and the two-unit dancer make 4, over the limit
    // of 3.
    const std::tuple<TextEditor::Rules, std::string, std::string> cases[] = {
        {{.limit = 3}, "ab💃", "ab"},
        {{.limit = 3}, "💃🏽", ""},
        {{}, "a\r\nb\tc\x01", "a b c"},
        {{.isMultiline = true}, "a\r\nb", "a\nb"},
        {{.limit = 3, .filter = InputFilter::Digits}, "-1,2 3.4", "123"},
        {{.filter = InputFilter::Alphanumeric}, "Zoë Я_7", "ZoëЯ7"},
        {{.filter = InputFilter::Name}, "<b>Mary-Jo</b>", "bMary-Job"},
        {{.filter = InputFilter::Email}, " a+b@c.de ", "a+b@c.de"}};
    for (const auto& [rules, offered, kept] : cases) {
        TextEditor editor;
        editor.SetText(offered, rules);
        EXPECT_EQ(ToUtf8(editor.Codes()), kept);
    }
}

TEST(TextEditor, EditsByGraphemeAndWord) {
    TextEditor editor;
    editor.SetText("red silk 🇧🇬👩‍👩‍👧", {});
    editor.Erase(-1, TextEditor::Step::Character);
    EXPECT_EQ(editor.Codes(), U"red silk 🇧🇬");
    // The flag fills units 9 to 12, so 11 lies inside it and the caret goes back to 9.
    editor.MoveTo(11, false);
    EXPECT_EQ(editor.Caret(), 9);
    editor.Move(-1, TextEditor::Step::Word, true);
    EXPECT_EQ(editor.SelectedText(), "silk ");

    editor.Insert("x", {.filter = InputFilter::Digits});
    EXPECT_TRUE(editor.HasSelection());
    // Replacing "silk " leaves 8 units, so only three letters fit under 11.
    editor.Insert("velvet", {.limit = 11});
    EXPECT_EQ(editor.Codes(), U"red vel🇧🇬");
    EXPECT_EQ(editor.Caret(), 7);
}

} // namespace velmora
