#include "engine/text/TextLibraries.h"

#include <future>

#include "engine/text/TextStack.h"

namespace velmora {

const HarfBuzzLibrary& HarfBuzz() {
    return VELMORA_LOADED_LIBRARY(HarfBuzzLibrary, "libharfbuzz.so.0", VELMORA_HARFBUZZ_FUNCTIONS);
}

const FreeTypeLibrary& FreeType() {
    return VELMORA_LOADED_LIBRARY(FreeTypeLibrary, "libfreetype.so.6", VELMORA_FREETYPE_FUNCTIONS);
}

const LineBreakLibrary& LineBreaks() {
    return LoadedOnce<LineBreakLibrary>("libunibreak.so.1",
                                        [](const SharedLibrary& library, LineBreakLibrary& functions) {
                                            VELMORA_LINE_BREAK_FUNCTIONS(VELMORA_LIBRARY_LOOKUP)
                                            // Readies its tables, once before the first text is broken.
                                            functions.init_linebreak();
                                        });
}

void LoadTextLibrariesAhead() {
    // A library that fails here fails again where it is needed, and is reported there.
    static const std::future<void> loading = std::async(std::launch::async, [] {
        try {
            HarfBuzz();
            FreeType();
            LineBreaks();
        } catch (const std::exception&) {
        }
    });
}

} // namespace velmora
