// Loads templates without running them, and prints each one's first mistake.

#include <fmt/format.h>

#include "engine/Assets.h"
#include "engine/templates/Element.h"
#include "engine/templates/Templates.h"

namespace velmora {
namespace {

// Gives paths without their extension, as Templates::Check is handed them. A prefix is plain text,
// not a folder: "Ho" takes in "Home/panel.xml" as "Home/panel". With no prefixes, everything
// outside the three skipped folders is taken.
std::vector<std::string> TemplatesStartingWith(const std::vector<std::string>& prefixes) {
    std::vector<std::string> paths;
    for (const std::string& file : Assets::List("", ".xml")) {
        if (file.starts_with("Theme/") || file.starts_with("Fonts/") || file.starts_with("Sounds/")) continue;
        const auto isPrefix = [&](const std::string& prefix) { return file.starts_with(prefix); };
        if (prefixes.empty() || std::ranges::any_of(prefixes, isPrefix))
            paths.push_back(file.substr(0, file.rfind('.')));
    }
    return paths;
}

// Turns an exception into a printed line and false, so that one bad template does not stop the
// check of the rest.
bool IsSound(const std::string& path) {
    try {
        Templates::Check(path);
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} (loading {})\n", error.what(), path);
        return false;
    }
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    using namespace velmora;
    Assets::SetFolders({Assets::DefaultFolder(), "tests/assets"});
    const std::vector<std::string> paths = TemplatesStartingWith({argv + 1, argv + argc});
    const auto sound = std::ranges::count_if(paths, IsSound);
    fmt::print("{} of {} templates are sound\n", sound, paths.size());
    // Finding no templates counts as failure, so a mistyped prefix does not pass as success.
    return !paths.empty() && sound == std::ssize(paths) ? 0 : 1;
}
