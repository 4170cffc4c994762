#include "engine/text/ShapedText.h"

#include <unordered_map>
#include <utility>

#include "engine/text/TextShaper.h"

namespace velmora {
namespace {

/// Remembers shaped texts in two generations: what is not asked for during a whole generation is forgotten.
class ShapeCache {
public:
    std::shared_ptr<const ShapedText> Get(std::string_view text, const TextStyle& style) {
        const size_t hash = std::hash<std::string_view>{}(text) ^ std::hash<float>{}(style.size);
        if (auto shaped = Find(young, hash, text, style)) return shaped;

        auto shaped = Find(old, hash, text, style);
        if (!shaped) shaped = std::make_shared<const ShapedText>(ShapeText(text, style, FontLibrary::Shared()));
        if (youngCost > kGenerationCost) {
            old = std::exchange(young, {});
            youngCost = 0;
        }
        young.emplace(hash, Entry{std::string(text), style, shaped});
        youngCost += kEntryCost + text.size();
        return shaped;
    }

private:
    struct Entry {
        std::string text;
        TextStyle style;
        std::shared_ptr<const ShapedText> shaped;
    };
    using Generation = std::unordered_multimap<size_t, Entry>;

    // Counted in bytes of text; a full generation takes about two megabytes.
    static constexpr size_t kGenerationCost = 48000;
    static constexpr size_t kEntryCost = 10;

    static std::shared_ptr<const ShapedText> Find(const Generation& generation, size_t hash, std::string_view text,
                                                  const TextStyle& style) {
        for (auto [entry, end] = generation.equal_range(hash); entry != end; ++entry) {
            if (entry->second.text == text && entry->second.style == style) return entry->second.shaped;
        }
        return nullptr;
    }

    Generation young;
    Generation old;
    size_t youngCost = 0;
};

} // namespace

std::shared_ptr<const ShapedText> ShapedText::Get(std::string_view text, const TextStyle& style) {
    static ShapeCache cache;
    return cache.Get(text, style);
}

} // namespace velmora
