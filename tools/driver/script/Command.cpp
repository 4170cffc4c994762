/*
 * Cuts a script line into words at spaces and tabs outside quotes, and reads those words as text
 * or numbers. The words keep their quotes until Unquoted removes them, so a caller can still tell
 * quoted text from a plain name.
 */
#include "script/Command.h"

#include "base/Strings.h"
#include "script/Failure.h"

namespace velmora {

// Keeps each word's start beside it for Rest: `tap "Buy now" 2` gives starts 0, 4 and 14. A
// comment gets no words, which makes it empty.
Command::Command(std::string_view text) : line(Trim(text)) {
    if (line.starts_with('#')) return;
    for (size_t start = 0; start < line.size();) {
        const size_t end = FindUnquoted(line, " \t", start);
        words.push_back(line.substr(start, end - start));
        starts.push_back(start);
        start = line.find_first_not_of(" \t", end);
    }
}

std::string Command::Text(size_t index) const {
    return Unquoted(Word(index));
}

// The fallback serves only a missing argument; one that is present but unreadable still throws.
float Command::Number(size_t index, std::optional<float> fallback) const {
    if (fallback && index >= ArgumentCount()) return *fallback;
    const auto number = ParseDouble(Word(index));
    if (!number) throw Failure("{} is not a number", Word(index));
    return static_cast<float>(*number);
}

std::string Unquoted(std::string_view text) {
    std::string plain;
    bool isQuoted = false;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"') {
            isQuoted = !isQuoted;
        } else if (isQuoted && text[at] == '\\' && at + 1 < text.size()) {
            ++at;
            plain += text[at] == 'n' ? '\n' : text[at];
        } else {
            plain += text[at];
        }
    }
    return plain;
}

// Begins as if outside quotes, so `from` must not lie between them.
size_t FindUnquoted(std::string_view text, std::string_view characters, size_t from) {
    bool isQuoted = false;
    for (size_t at = from; at < text.size(); ++at) {
        if (isQuoted && text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            isQuoted = !isQuoted;
        } else if (!isQuoted && characters.find(text[at]) != std::string_view::npos) {
            return at;
        }
    }
    return text.size();
}

} // namespace velmora
