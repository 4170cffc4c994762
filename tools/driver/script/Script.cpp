/*
 * Hands out a script's commands one at a time, after looking at the first to see whether it holds
 * options.
 */
#include "script/Script.h"

#include <istream>

#include "script/Command.h"

namespace velmora {

Script::Script(std::string name, std::istream& input) : name(std::move(name)), input(input) {
    readAhead = Next();
    if (!readAhead) return;
    const Command first(*readAhead);
    if (first.Name() != "options") return;
    for (size_t index = 0; index < first.ArgumentCount(); ++index) optionWords.push_back(first.Text(index));
    // Drops the options line; any other first line stays held for the first call of Next.
    readAhead.reset();
}

std::optional<std::string> Script::Next() {
    if (readAhead) return std::exchange(readAhead, std::nullopt);
    for (std::string line; std::getline(input, line);) {
        // Skipped lines count too, so Place matches the script.
        ++lineNumber;
        if (!Command(line).IsEmpty()) return line;
    }
    return std::nullopt;
}

std::string Script::Place() const {
    return name + ":" + std::to_string(lineNumber);
}

} // namespace velmora
