#include "account/create_lady/NewLady.h"

#include "base/Unicode.h"
#include "core/state/PlayerData.h"

namespace velmora::NewLady {

bool IsValidName(std::string_view name) {
    const auto length = static_cast<int>(Utf16Length(name));
    return length >= MinLadyNameLength && length <= MaxLadyNameLength;
}

int TutorialVariant() {
    return PlayerData.aBCTutorialTestId == 1 ? 4 : PlayerData.aBCTutorialTestId;
}

PostFields SaveFields(const std::string& name, const AppearanceMap& look) {
    PostFields fields{
        {"createlady", "1"}, {"step", "lady_naming"}, {"ab_tutorial_id", TutorialVariant()}, {"name", name}};
    const auto addFeature = [&](const std::string& field, AppearanceType type, bool hasColor) {
        const AppearancePtr* item = look.Find(type);
        if (!item) return;
        fields.Add(field, (*item)->num);
        if (hasColor) fields.Add(field + "_color", int{(*item)->SelectedColor().id});
    };
    addFeature("tan", AppearanceType::Tan, false);
    addFeature("nose", AppearanceType::Nose, false);
    addFeature("eyes", AppearanceType::Eyes, true);
    addFeature("lips", AppearanceType::Lips, true);
    addFeature("hair", AppearanceType::Hair, true);
    return fields;
}

} // namespace velmora::NewLady
