/*
 * Checks a new lady's name and builds the fields that save her, with `kFeatures` deciding which
 * features are sent and under which keys.
 */
#include "account/create_lady/NewLady.h"

#include "base/Unicode.h"
#include "core/state/PlayerData.h"

namespace velmora::NewLady {

bool IsValidName(std::string_view name) {
    // Counts UTF-16 units, not bytes: three Cyrillic letters take 6 bytes in UTF-8 but count as 3,
    // which is just enough.
    const auto length = static_cast<int>(Utf16Length(name));
    return length >= MinLadyNameLength && length <= MaxLadyNameLength;
}

int TutorialVariant() {
    // Only 1 is renumbered, to 4; a 2 stays 2.
    return PlayerData.aBCTutorialTestId == 1 ? 4 : PlayerData.aBCTutorialTestId;
}

PostFields SaveFields(const std::string& name, const AppearanceMap& look) {
    PostFields fields{
        {"createlady", "1"}, {"step", "lady_naming"}, {"ab_tutorial_id", TutorialVariant()}, {"name", name}};
    for (const Feature& feature : kFeatures) {
        const AppearancePtr* item = look.Find(feature.type);
        // A feature that the look lacks is left out of the fields, not sent empty.
        if (!item) continue;
        fields.Add(feature.key, (*item)->num);
        if (feature.colorKey) fields.Add(feature.colorKey, (*item)->SelectedColor().id);
    }
    return fields;
}

} // namespace velmora::NewLady
