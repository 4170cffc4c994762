#include "engine/templates/Theme.h"

#include <fmt/format.h>

#include <cctype>
#include <map>
#include <mutex>
#include <optional>

#include "engine/Assets.h"
#include "engine/templates/Element.h"

namespace velmora::Theme {
namespace {

constexpr int kDeepestValue = 8;

struct Contents {
    std::map<std::string, std::string, std::less<>> values;
    /// By kind of element and name.
    std::map<std::pair<std::string, std::string>, Element> styles;

    bool Add(const Element& entry) {
        if (entry.tag == "Value") return values.emplace(entry.Get("name"), entry.Get("is")).second;
        if (entry.tag != "Style") entry.Fail("a theme holds only Value and Style");
        Element style = entry;
        const std::pair key{style.Take("for"), style.Take("name")};
        return styles.emplace(key, std::move(style)).second;
    }
};

Contents Read() {
    Contents contents;
    for (const std::string& file : Assets::List("Theme", ".xml")) {
        for (const Element& entry : Element::Read(file).children) {
            if (!contents.Add(entry)) entry.Fail("the theme has this already");
        }
    }
    return contents;
}

/// Templates are also expanded on a thread that reads them ahead, and gives way to the main thread. So the theme is
/// read outside the lock, which the main thread would otherwise wait for while that thread is held back. Once loaded,
/// the theme stays as it is until `Forget`.
std::mutex loadedMutex;
std::optional<Contents> loaded;

const Contents& Loaded() {
    {
        const std::lock_guard lock(loadedMutex);
        if (loaded) return *loaded;
    }
    Contents contents = Read();
    const std::lock_guard lock(loadedMutex);
    if (!loaded) loaded.emplace(std::move(contents));
    return *loaded;
}

bool IsInName(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

std::string Resolve(std::string_view text, int depth) {
    std::string result;
    for (size_t at; (at = text.find('@')) != std::string_view::npos;) {
        result += text.substr(0, at);
        text.remove_prefix(at + 1);
        if (text.starts_with('@')) {
            result += '@';
            text.remove_prefix(1);
            continue;
        }
        const std::string_view name(text.begin(), std::ranges::find_if_not(text, IsInName));
        const auto value = Loaded().values.find(name);
        if (value == Loaded().values.end()) throw std::invalid_argument(fmt::format("the theme has no @{}", name));
        if (depth > kDeepestValue) throw std::invalid_argument(fmt::format("@{} stands for itself", name));
        result += Resolve(value->second, depth + 1);
        text.remove_prefix(name.size());
    }
    return result += text;
}

} // namespace

std::string Resolve(std::string_view text) {
    return Resolve(text, 0);
}

const Element* FindStyle(const std::string& tag, const std::string& name) {
    const auto& styles = Loaded().styles;
    auto found = styles.find({tag, name});
    if (found == styles.end() && !name.empty()) found = styles.find({"", name});
    return found == styles.end() ? nullptr : &found->second;
}

void Forget() {
    const std::lock_guard lock(loadedMutex);
    loaded.reset();
}

} // namespace velmora::Theme
