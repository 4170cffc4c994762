#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// Which characters an input takes.
enum class InputFilter {
    Any,
    Digits,
    /// Letters and digits of any script.
    Alphanumeric,
    /// The same, with spaces, hyphens, underscores, full stops and apostrophes.
    Name,
    Email
};

/// A text being edited, with its caret and selection. Indices count UTF-16 units and never split a character.
class TextEditor {
public:
    struct Rules {
        /// In UTF-16 units; 0 for none.
        int limit = 0;
        InputFilter filter = InputFilter::Any;
        bool isMultiline = false;
    };
    enum class Step { Character, Word };

    const std::u32string& Codes() const { return codes; }
    /// Keeps what the rules admit of `text`, and puts the caret at its end.
    void SetText(std::string_view text, const Rules& rules);
    /// Replaces the selection by what the rules admit of `text`; if they admit none of it, nothing changes.
    void Insert(std::string_view text, const Rules& rules);
    /// Removes the selection, or else one step before (-1) or after (1) the caret.
    void Erase(int direction, Step step);

    int Caret() const { return IndexOf(caret); }
    /// The end of the selection that stays put; equal to the caret when nothing is selected.
    int Anchor() const { return IndexOf(anchor); }
    bool HasSelection() const { return caret != anchor; }
    std::string SelectedText() const;

    void MoveTo(int index, bool extendsSelection);
    void Move(int direction, Step step, bool extendsSelection);
    void SelectAll();

private:
    size_t Neighbour(int direction, Step step) const;
    int IndexOf(size_t position) const;
    void EraseSelection();

    std::u32string codes;
    size_t caret = 0;
    size_t anchor = 0;
};

} // namespace velmora
