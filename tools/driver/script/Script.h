#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The lines of a script, read only as they are needed, so that a person can type them.
class Script {
public:
    Script(std::string name, std::istream& input);

    /// The words of the `options` line, if that comes before the first command.
    const std::vector<std::string>& OptionWords() const { return optionWords; }

    /// The next line that holds a command.
    std::optional<std::string> Next();
    /// Such as "mall.journey:12", for the line that was read last.
    std::string Place() const;

private:
    std::string name;
    std::istream& input;
    std::vector<std::string> optionWords;
    std::optional<std::string> readAhead;
    int lineNumber = 0;
};

} // namespace velmora
