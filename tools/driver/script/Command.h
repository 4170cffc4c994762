#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// One line of a script, as words. Spaces inside double quotes do not end a word.
class Command {
public:
    explicit Command(std::string_view text);

    /// True for a blank line or a comment.
    bool IsEmpty() const { return words.empty(); }
    const std::string& Name() const { return words.at(0); }
    size_t ArgumentCount() const { return words.size() - 1; }

    // Arguments count from 0, after the name.
    /// As written, quotes and all.
    const std::string& Word(size_t index) const { return words.at(index + 1); }
    /// Without its quotes.
    std::string Text(size_t index) const;
    float Number(size_t index, std::optional<float> fallback = {}) const;
    /// The line as written, from that argument on.
    std::string Rest(size_t index) const { return line.substr(starts.at(index + 1)); }
    /// The same as one text: without its quotes if it begins with one.
    std::string TextFrom(size_t index) const { return Word(index).starts_with('"') ? Text(index) : Rest(index); }

private:
    std::string line;
    std::vector<std::string> words;
    std::vector<size_t> starts;
};

/// Removes double quotes; between them, \" and \n stand for a quote and a line break.
std::string Unquoted(std::string_view text);

/// The position of the first of `characters` that is not between quotes, or the text's length.
size_t FindUnquoted(std::string_view text, std::string_view characters, size_t from = 0);

} // namespace velmora
