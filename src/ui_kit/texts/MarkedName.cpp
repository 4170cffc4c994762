/*
 * Wraps a text in colour markup, escaping the text so that markup within it shows as written; the
 * colour goes in unescaped.
 */
#include "ui_kit/texts/MarkedName.h"

#include "engine/text/RichText.h"

namespace velmora {

std::string Coloured(std::string_view color, std::string_view text) {
    std::string marked = "<color=";
    marked += color;
    marked += '>';
    marked += EscapeMarkup(text);
    marked += "</color>";
    return marked;
}

std::string MarkedName(std::string_view name) {
    return Coloured("#BF16ADFF", name);
}

} // namespace velmora
