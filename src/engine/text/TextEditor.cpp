/*
 * Edits a string of code points in which the caret and the anchor are positions, while callers see
 * UTF-16 indices. New text is filtered and fitted to the limit before it replaces the selection.
 * Movement goes by graphemes or words, and deletion builds on it: with nothing selected, it moves
 * the caret away from the anchor and erases what lies between.
 */
#include "engine/text/TextEditor.h"

#include <algorithm>
#include <limits>

#include "base/Strings.h"
#include "base/Unicode.h"
#include "engine/text/Graphemes.h"

namespace velmora {
namespace {

bool IsOneOf(char32_t code, std::u32string_view set) {
    return set.find(code) != std::u32string_view::npos;
}

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\n';
}

bool Admits(InputFilter filter, char32_t code) {
    // Holds under every filter, Any included.
    if (code < U' ' && code != U'\n') return false;
    switch (filter) {
        case InputFilter::Any: return true;
        case InputFilter::Digits: return code >= U'0' && code <= U'9';
        case InputFilter::Alphanumeric: return IsLetterOrDigit(code);
        case InputFilter::Name: return IsLetterOrDigit(code) || IsOneOf(code, U" -_.'’");
        case InputFilter::Email: return IsLetterOrDigit(code) || IsOneOf(code, U"@.!#$%&'*+-/=?^_`{|}~");
    }
    return false;
}

/// The whole graphemes of `text` that pass the rules, as far as they fit in `room` UTF-16 units.
std::u32string Admitted(std::string_view text, const TextEditor::Rules& rules, int room) {
    // A CR LF pair has to become one line feed first, or the loop below would make two breaks or
    // two spaces of it.
    std::u32string offered = ToUtf32(Replace(text, "\r\n", "\n"));
    for (char32_t& code : offered) {
        if (code == U'\n' || code == U'\r') code = rules.isMultiline ? U'\n' : U' ';
        if (code == U'\t') code = U' ';
    }
    std::u32string admitted;
    for (size_t start = 0, end = 0; start < offered.size(); start = end) {
        end = NextGrapheme(offered, start);
        // Marks ride along with their letter, but not with a digit.
        const size_t length = rules.filter == InputFilter::Digits ? 1 : end - start;
        const auto grapheme = std::u32string_view(offered).substr(start, length);
        // Only the first code point is tested, and the rest of its grapheme shares its fate.
        if (!Admits(rules.filter, grapheme.front())) continue;
        room -= Utf16Length(grapheme);
        // The first grapheme that does not fit ends the text, even if a shorter one follows.
        if (room < 0) break;
        admitted += grapheme;
    }
    return admitted;
}

} // namespace

void TextEditor::SetText(std::string_view text, const Rules& rules) {
    *this = {};
    Insert(text, rules);
}

void TextEditor::Insert(std::string_view text, const Rules& rules) {
    // The selection is about to go, so its units count as free: with a limit of 10 and 8 units, 3
    // of them selected, 5 are kept and 5 may come in.
    const int kept = IndexOf(codes.size()) - std::abs(Caret() - Anchor());
    const int room = rules.limit > 0 ? rules.limit - kept : std::numeric_limits<int>::max();
    const std::u32string admitted = Admitted(text, rules, room);
    if (admitted.empty()) return;
    EraseSelection();
    codes.insert(caret, admitted);
    anchor = caret += admitted.size();
}

void TextEditor::Erase(int direction, Step step) {
    if (!HasSelection()) caret = Neighbour(direction, step);
    EraseSelection();
}

std::string TextEditor::SelectedText() const {
    const auto [from, to] = std::minmax(caret, anchor);
    return ToUtf8(std::u32string_view(codes).substr(from, to - from));
}

void TextEditor::MoveTo(int index, bool extendsSelection) {
    caret = 0;
    while (caret < codes.size()) {
        const size_t next = NextGrapheme(codes, caret);
        const int units = Utf16Length(std::u32string_view(codes).substr(caret, next - caret));
        // An index inside a grapheme falls back to its start: with a letter, an emoji of two units
        // and another letter, index 2 gives position 1. An index past the end stops at the end.
        if (index < units) break;
        index -= units;
        caret = next;
    }
    if (!extendsSelection) anchor = caret;
}

void TextEditor::Move(int direction, Step step, bool extendsSelection) {
    if (HasSelection() && !extendsSelection) {
        // This move only drops the selection and lands on its edge, without taking a step.
        caret = direction < 0 ? std::min(caret, anchor) : std::max(caret, anchor);
    } else {
        caret = Neighbour(direction, step);
    }
    if (!extendsSelection) anchor = caret;
}

void TextEditor::SelectAll() {
    anchor = 0;
    caret = codes.size();
}

size_t TextEditor::Neighbour(int direction, Step step) const {
    if (step == Step::Character) return direction < 0 ? PreviousGrapheme(codes, caret) : NextGrapheme(codes, caret);
    size_t position = caret;
    // Blanks are skipped first, then the word: in "ab  cd", going back from 6 stops at 4 and then
    // at 0, and going forward from 2 stops at 6.
    for (const bool skipsBlanks : {true, false}) {
        while (direction < 0 && position > 0 && IsBlank(codes[position - 1]) == skipsBlanks) --position;
        while (direction > 0 && position < codes.size() && IsBlank(codes[position]) == skipsBlanks) ++position;
    }
    return position;
}

int TextEditor::IndexOf(size_t position) const {
    return Utf16Length(std::u32string_view(codes).substr(0, position));
}

void TextEditor::EraseSelection() {
    const size_t from = std::min(caret, anchor);
    codes.erase(from, std::max(caret, anchor) - from);
    caret = anchor = from;
}

} // namespace velmora
