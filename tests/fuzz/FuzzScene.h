#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "support/shell/ShellTest.h"

namespace velmora {

/// The real shell over the core, as the unit tests have it, for a target whose bytes reach the screens. Each input
/// gets a fresh one, so that a finding repeats alone.
class FuzzScene : public ShellTest {
public:
    /// Only the errors: the notes and warnings that mangled answers raise would drown them.
    FuzzScene() { Log::SetConsoleLevel(Log::Level::Error); }

    /// An input's line as an event: a name, a space and the rest, which is read as JSON.
    struct Line {
        std::string name;
        Json payload;
    };

    static std::vector<std::string> RawLines(const uint8_t* data, size_t size) {
        std::vector<std::string> lines;
        std::string_view input(reinterpret_cast<const char*>(data), size);
        while (!input.empty()) {
            const size_t end = std::min(input.find('\n'), input.size());
            lines.emplace_back(input.substr(0, end));
            input.remove_prefix(std::min(end + 1, input.size()));
        }
        return lines;
    }

    static std::vector<Line> Lines(const uint8_t* data, size_t size) {
        std::vector<Line> lines;
        for (const std::string& line : RawLines(data, size)) {
            const size_t space = std::min(line.find(' '), line.size());
            lines.push_back({line.substr(0, space), Json::Parse(std::string_view(line).substr(space))});
        }
        return lines;
    }

    /// A name that is none of `names` stands for one of them all the same, so that a mutated name still reaches a
    /// reader.
    static const std::string& Pick(const std::string& name, const std::vector<std::string>& names) {
        for (const std::string& known : names)
            if (known == name) return known;
        size_t sum = 0;
        for (const char letter : name) sum += static_cast<unsigned char>(letter);
        return names[sum % names.size()];
    }

private:
    void TestBody() override {}
};

} // namespace velmora
