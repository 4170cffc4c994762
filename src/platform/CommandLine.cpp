/*
 * Turns the program's arguments and an optional JSON settings file into a CommandLine. Both
 * sources are first reduced to the same pairs of name and value, checked against one table of
 * options, and then applied through the table's setters, the file before the flags. A bad name or
 * value throws UsageError, which Parse finally prints and turns into an exit code. Help and
 * version are answered before any of this begins.
 */
#include "platform/CommandLine.h"

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <stdexcept>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "platform/storage/Files.h"

namespace velmora {

namespace {

constexpr int kUsageExitCode = 2;
constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

// Marks mistakes in the user's input. Parse catches this type alone, so any other exception
// travels on to its caller.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Assignments = std::vector<std::pair<std::string, std::string>>;

/// A setting, which is "--NAME VALUE" as a flag and "NAME": "VALUE" in the file.
struct Option {
    // The views do not own their text, so they must point at something that outlives the static
    // table, as literals do.
    std::string_view name;
    std::string_view valueName;
    std::string_view help;
    std::function<void(CommandLine&, const std::string&)> apply;
};

const std::string& CheckedUrl(const std::string& value) {
    const size_t hostStart = value.starts_with("http://") ? 7 : value.starts_with("https://") ? 8 : value.size();
    if (hostStart == value.size()) throw UsageError("it must be an http or https address");
    return value;
}

// Takes a pointer to a member, so one factory serves each text setting; the closure writes to
// whichever CommandLine it is given later.
auto SetsText(std::string Settings::* field) {
    return [field](CommandLine& line, const std::string& value) { line.settings.*field = value; };
}

auto SetsUrl(std::string Settings::* field) {
    return [field](CommandLine& line, const std::string& value) { line.settings.*field = CheckedUrl(value); };
}

void SetSandbox(CommandLine& line, const std::string& origin) {
    line.settings.UseSandbox(CheckedUrl(origin));
}

auto SetsPath(std::filesystem::path Settings::* field) {
    return [field](CommandLine& line, const std::string& value) { line.settings.*field = value; };
}

void SetSize(CommandLine& line, const std::string& size) {
    const auto sides = Split(size, "x");
    const auto side = [&](size_t index) {
        // Anything but two parts counts as 0 and fails the range check: "540x960" gives 540 and
        // 960, while "540" and "1x2x3" are refused. Both limits are themselves allowed.
        const int value = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (value < kSmallestSide || value > kLargestSide) throw UsageError("it must be a size such as 540x960");
        return value;
    };
    line.window.width = side(0);
    line.window.height = side(1);
}

const std::vector<Option>& Options() {
    // The order matters, as Apply runs the setters in it. Keep "sandbox" above the single
    // addresses, or it would run after them.
    static const std::vector<Option> options = {
        {"sandbox", "URL", "take every address from the sandbox there", SetSandbox},
        {"api-url", "URL", "the API, up to and with its route prefix", SetsUrl(&Settings::apiUrl)},
        {"development-api-url", "URL", "the same for development servers", SetsUrl(&Settings::developmentApiUrl)},
        {"assets-url", "URL", "the root of pictures and texts", SetsUrl(&Settings::assetsUrl)},
        {"store-url", "URL", "the page that the update prompt opens", SetsUrl(&Settings::storeUrl)},
        {"reward-hash-key", "KEY", "signs claims of video rewards", SetsText(&Settings::rewardHashKey)},
        {"mediation-app-key", "KEY", "for the video service", SetsText(&Settings::mediationAppKey)},
        {"attribution-key", "KEY", "for the attribution service", SetsText(&Settings::attributionKey)},
        {"application-id", "ID", "the prefix of the store's products", SetsText(&Settings::applicationId)},
        {"test-accounts", "FILE", "passwords by user name, for developer mode", SetsPath(&Settings::testAccountsFile)},
        {"test-chat-url", "URL", "the chat that the developers' chat test joins", SetsUrl(&Settings::testChatUrl)},
        {"test-assets-url", "URL", "the pictures that the developers' timing screens fetch",
         SetsUrl(&Settings::testAssetsUrl)},
        {"test-player-id", "ID", "the player that the chat test plays", SetsText(&Settings::testPlayerId)},
        {"test-lady-id", "ID", "her lady", SetsText(&Settings::testLadyId)},
        {"device-folder", "DIR", "keep everything there, as a device of its own", SetsPath(&Settings::deviceFolder)},
        {"size", "WxH", "the window's size", SetSize},
    };
    return options;
}

const Option* FindOption(std::string_view name) {
    // The pointer leads into the static table and stays valid; null means that the name is
    // unknown.
    const auto found = std::ranges::find(Options(), name, &Option::name);
    return found == Options().end() ? nullptr : &*found;
}

std::string Help(const std::filesystem::path& defaultFile) {
    std::string help = "usage: velmora [OPTION...]\n\n";
    const auto add = [&](const std::string& flag, std::string_view text) {
        help += fmt::format("  --{:<25} {}\n", flag, text);
    };
    for (const Option& option : Options()) add(fmt::format("{} {}", option.name, option.valueName), option.help);
    add("settings FILE", "a JSON object of the options above; flags win");
    add("version", "print the version");
    add("help", "print this");
    return help +
           fmt::format("\nThe usual settings file is {}.\nWithout settings, the game looks for a sandbox at {}.\n",
                       defaultFile.string(), Settings::kSandboxOrigin);
}

Assignments ReadFlags(const std::vector<std::string>& arguments) {
    Assignments flags;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const size_t equals = argument->find('=');
        // Without '=' the position is npos, and substr returns the whole argument.
        // "--size=540x960" and "--size 540x960" both end up as the pair size and 540x960.
        const std::string flag = argument->substr(0, equals);
        // A word without "--" gets an empty name, which no option has, so it is reported as
        // unknown.
        const std::string name = flag.starts_with("--") ? flag.substr(2) : "";
        if (name != "settings" && !FindOption(name)) throw UsageError("unknown option " + flag);
        // The increment steps on to the value and happens only without '='. The next argument is
        // taken as it stands, even if it begins with "--".
        if (equals == std::string::npos && ++argument == arguments.end()) throw UsageError(flag + " needs a value");
        flags.emplace_back(name, equals == std::string::npos ? *argument : argument->substr(equals + 1));
    }
    return flags;
}

Assignments ReadSettingsFile(const std::filesystem::path& path) {
    const auto text = ReadFile(path);
    if (!text) throw UsageError("cannot read the settings file " + path.string());
    const Json file = Json::Parse(*text);
    if (!file.IsObject()) throw UsageError(path.string() + " is not a JSON object");

    Assignments settings;
    for (const auto& [name, value] : file.Members()) {
        // "settings" is not in the table, so a settings file cannot name another one.
        if (!FindOption(name)) throw UsageError(fmt::format("{}: unknown setting \"{}\"", path.string(), name));
        // Numbers are refused as well: an id has to be written as "5", not 5.
        if (!value.IsString()) throw UsageError(fmt::format("{}: \"{}\" must be a text", path.string(), name));
        settings.emplace_back(name, value.Text());
    }
    return settings;
}

void Apply(CommandLine& line, const Assignments& assignments, const std::string& source) {
    // In the table's order, so that a single address overrides "sandbox" wherever that stands.
    for (const Option& option : Options()) {
        // A name given twice is applied twice, in the order given, so the last value stays.
        for (const auto& [name, value] : assignments) {
            try {
                if (name == option.name) option.apply(line, value);
            } catch (const UsageError& error) {
                // Adds where the value came from: a bad size flag reads "--size: it must be a size
                // such as 540x960", and one from the file begins with its path.
                throw UsageError(fmt::format("{}{}: {}", source, name, error.what()));
            }
        }
    }
}

CommandLine Read(const std::vector<std::string>& arguments, const std::filesystem::path& defaultFile) {
    // Read first, because a flag may name the settings file, but applied last.
    const Assignments flags = ReadFlags(arguments);
    std::optional<std::filesystem::path> file;
    // The error_code overload does not throw. The usual file may be absent, whereas one named by a
    // flag must be readable or ReadSettingsFile throws.
    if (std::error_code ignored; std::filesystem::exists(defaultFile, ignored)) file = defaultFile;
    for (const auto& [name, value] : flags) {
        // Replaces the usual file instead of adding to it; with several such flags, the last one
        // counts.
        if (name == "settings") file = value;
    }
    CommandLine line;
    if (file) Apply(line, ReadSettingsFile(*file), file->string() + ": ");
    // A "sandbox" flag therefore also runs after any single address from the file, as the table's
    // order holds only within one source.
    Apply(line, flags, "--");
    return line;
}

} // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments, const std::filesystem::path& defaultFile,
                               std::ostream& out, std::ostream& errors) {
    // Looks for an exact match at any position, so help appears even when the other arguments are
    // wrong.
    const auto has = [&](std::string_view flag) { return std::ranges::find(arguments, flag) != arguments.end(); };
    if (has("--help") || has("-h")) {
        out << Help(defaultFile);
        return {.exitCode = 0};
    }
    if (has("--version")) {
        // Taken from default settings, so no file or flag affects the version printed.
        out << "Velmora " << Settings().applicationVersion << '\n';
        return {.exitCode = 0};
    }
    try {
        return Read(arguments, defaultFile);
    } catch (const UsageError& error) {
        errors << "velmora: " << error.what() << " (see --help)\n";
        return {.exitCode = kUsageExitCode};
    }
}

} // namespace velmora
