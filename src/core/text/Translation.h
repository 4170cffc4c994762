#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"
#include "core/text/Format.h"

namespace velmora {

class Label;

/// The texts of the player's language, by tag. A label that shows a tag from its template follows by itself.
class Translation {
public:
    /// The language that is loaded or loading.
    static inline std::string currentLoadedLanguage;
    static inline bool languageLoaded = false;
    static inline bool isRTL = false;

    /// Loads a language from the cache or the asset host, on top of the texts already there. The callbacks replace
    /// those of a load under way; a failure shows the "Reconnect" dialog.
    static void LoadRequest(const std::string& lang, Action onDone = {}, Callback<float> onProgress = {});

    /// The text of a tag in any case, or else the tag in lower case.
    static std::string Translate(std::string_view tag);
    static bool Has(std::string_view tag);
    /// Whether the text holds a tag that `Translate` gave back for want of a translation.
    static bool ShowsMissingTag(std::string_view text);

    /// The same as the label's own `SetText`: the label orders, joins and mirrors the text by itself. Without
    /// `fixRTLAlignment` it keeps its alignment in a right-to-left language too.
    static void SetText(Label* label, const std::string& text, bool fixRTLAlignment = true);
    static void SetTextByTag(Label* label, std::string_view tag, bool fixRTLAlignment = true);
    /// Right-aligns a left-aligned label in any language, as it would be in a right-to-left one.
    static void SetArabicText(Label* label, const std::string& text, bool fixRTLAlignment = true);
    /// The text without its markup. Joining and ordering the letters is the label's work.
    static std::string FixArabicString(std::string_view text);

    /// Back to no language.
    static void Reset();
};

/// A tag's text, with the values in place of its "{0}", "{1}" ...
template <class... Values>
std::string Translate(std::string_view tag, const Values&... values) {
    if constexpr (sizeof...(values) == 0) {
        return Translation::Translate(tag);
    } else {
        return Format(Translation::Translate(tag), values...);
    }
}

} // namespace velmora
