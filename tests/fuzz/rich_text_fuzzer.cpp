// Any bytes can be read as rich text, shaped, set in a box and edited; escaping keeps them from being markup.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "base/Unicode.h"
#include "engine/text/TextEditor.h"
#include "engine/text/TextLayout.h"

namespace velmora {
namespace {

// Aborts by itself instead of using `assert`, so the checks also hold in builds that define
// NDEBUG.
void Require(bool holds) {
    if (!holds) std::abort();
}

void CheckEscaping(const std::string& text) {
    const StyledText escaped = ParseRichText(EscapeMarkup(text));
    Require(escaped.spans.size() == 1);
    // The size is in bytes, and longer texts are excused from the comparison. The other side goes
    // through UTF-32 and back, so malformed bytes are compared in their decoded form.
    Require(text.size() > kMaxShownCharacters || escaped.ToString() == ToUtf8(ToUtf32(text)));
}

void CheckLayout(const std::string& text, const TextBox& box, int index) {
    const TextLayout layout(ShapedText::Get(text, {}), box);
    const int length = Utf16Length(text);
    Require(layout.ShownLength() >= 0 && layout.ShownLength() <= length);
    const TextLayout::Caret caret = layout.CaretAt(index);
    // The caret need not map back to the same index, which may be -1 or past the end; the result
    // only has to stay within the text.
    Require(layout.IndexAt({caret.x, layout.Lines().at(caret.line).baseline}) <= length);
    for (const auto& stretch : layout.Stretches(index, length)) Require(std::isfinite(stretch.right));
}

void CheckEditing(const std::string& text, int limit, int index) {
    TextEditor editor;
    editor.SetText(text, {.limit = limit});
    editor.MoveTo(index, true);
    editor.Erase(-1, TextEditor::Step::Character);
    // The same text goes in on top of what `SetText` kept, so the limit has to hold for the sum
    // and not just for one call.
    editor.Insert(text, {.limit = limit});
    Require(Utf16Length(editor.Codes()) <= limit);
}

} // namespace
} // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    FuzzedDataProvider input(data, size);
    const TextBox box{.width = static_cast<float>(input.ConsumeIntegralInRange(-5, 250)),
                      .height = static_cast<float>(input.ConsumeIntegralInRange(-5, 250)),
                      .wrap = input.ConsumeBool(),
                      .overflow = TextOverflow{input.ConsumeIntegralInRange(0, 2)},
                      .minScale = input.ConsumeBool() ? 0.5f : 1};
    const int index = input.ConsumeIntegralInRange(-1, 100);
    const int limit = input.ConsumeIntegralInRange(1, 100);
    // Read last, because it takes all the bytes that are left.
    const std::string text = input.ConsumeRemainingBytesAsString();

    CheckEscaping(text);
    CheckLayout(text, box, index);
    CheckEditing(text, limit, index);
    return 0;
}
