#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// How the game turns the tags in templates into texts; see `Label::SetTranslator`.
struct Translator {
    /// Nothing for a tag that has no text.
    std::function<std::optional<std::string>(std::string_view tag)> find;
    /// Rows, labels and sideways lists then run from the right (`Layout::SetRightToLeft`).
    bool isRightToLeft = false;
};

} // namespace velmora
