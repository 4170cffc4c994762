#include "engine/text/ShapedText.h"

#include <unordered_map>
#include <utility>

#include "engine/text/TextShaper.h"

namespace velmora {
namespace {

/// The entry's text, its style and the map's node.
constexpr size_t kEntryOverhead = 160;

/// What a shaped text and its entry in the cache hold in the heap.
size_t HeldBytes(std::string_view text, const ShapedText& shaped) {
    return sizeof(ShapedText) + shaped.clusters.capacity() * sizeof(TextCluster) +
           shaped.glyphs.capacity() * sizeof(ShapedGlyph) + shaped.runs.capacity() * sizeof(TextRun) + text.size() +
           kEntryOverhead;
}

/// Remembers shaped texts in two generations: what is not asked for during a whole generation is forgotten. A
/// generation holds what a screen and the ones beside it shape; a screen long gone is shaped again if it comes back.
class ShapeCache {
public:
    std::shared_ptr<const ShapedText> Get(std::string_view text, const TextStyle& style) {
        const size_t hash = std::hash<std::string_view>{}(text) ^ std::hash<float>{}(style.size);
        if (auto shaped = Find(young, hash, text, style)) return shaped;

        auto shaped = Find(old, hash, text, style);
        if (!shaped) shaped = std::make_shared<const ShapedText>(ShapeText(text, style, FontLibrary::Shared()));
        if (youngBytes > kGenerationBytes) {
            old = std::exchange(young, {});
            youngBytes = 0;
        }
        young.emplace(hash, Entry{std::string(text), style, shaped});
        youngBytes += HeldBytes(text, *shaped);
        return shaped;
    }

private:
    struct Entry {
        std::string text;
        TextStyle style;
        std::shared_ptr<const ShapedText> shaped;
    };
    using Generation = std::unordered_multimap<size_t, Entry>;

    static constexpr size_t kGenerationBytes = 512 * 1024;

    static std::shared_ptr<const ShapedText> Find(const Generation& generation, size_t hash, std::string_view text,
                                                  const TextStyle& style) {
        for (auto [entry, end] = generation.equal_range(hash); entry != end; ++entry) {
            if (entry->second.text == text && entry->second.style == style) return entry->second.shaped;
        }
        return nullptr;
    }

    Generation young;
    Generation old;
    size_t youngBytes = 0;
};

} // namespace

std::shared_ptr<const ShapedText> ShapedText::Get(std::string_view text, const TextStyle& style) {
    static ShapeCache cache;
    return cache.Get(text, style);
}

} // namespace velmora
