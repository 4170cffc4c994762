/*
 * Parses one body feature, sets up its layers and hands its values to a person. ItemBase reads the
 * common fields first; the constructor then adds the layers, the colours and the values that go
 * with the type. Those values land in the item's own PersonValues, which fill its picture paths,
 * while Shape writes the feature's values into another record.
 */
#include "avatar/items/HumanAppearance.h"

#include "base/Strings.h"
#include "core/state/AnswerReads.h"

namespace velmora {

HumanAppearance::HumanAppearance(const Json& itemData, bool loadThumbData)
    : ItemBase(itemData, loadThumbData), appearanceType(static_cast<AppearanceType>(ByteOf(itemData.At("type")))) {
    // Needs appearanceType and modelUri, both set by now, to recognise a skin drawn in parts.
    ParseIndexes(itemData["html_indexes"]);
    ParseAvailableColors(itemData["colors"]);

    using enum AppearanceType;
    if (appearanceType == Eyes || appearanceType == Tan || appearanceType == Breasts) num = itemData.At("num").Text();
    ParsePersonValues(itemData);
    // The size of a pair of eyes is the wearer's choice, so only "data" has it.
    eyesSize = "1";
    if (sizeAvailable == 1) lipsSize = "1";
    // Read last so that it wins: eyes with "size" 2 in the outer record and none in "data" end at
    // "1", but with 2 in "data" they end at "2".
    ParsePersonValues(itemData["data"]);
}

bool HumanAppearance::IsDrawnAsBodyParts() const {
    return appearanceType == AppearanceType::Tan && Contains(modelUri, "$part");
}

void HumanAppearance::Shape(PersonValues& person) const {
    switch (appearanceType) {
        case AppearanceType::Eyes:
            person.eyesNum = num;
            person.eyesSize = eyesSize;
            break;
        case AppearanceType::Lips: person.lipsSize = lipsSize; break;
        case AppearanceType::Tan: person.bodyColor = bodyColor; break;
        case AppearanceType::Breasts: person.breastSize = breastSize; break;
        default: break;
    }
}

void HumanAppearance::ParseIndexes(const Json& indexesData) {
    if (IsDrawnAsBodyParts()) {
        using enum BodyPartsType;
        // All six parts share z 100 and "html_indexes" is ignored; the bit becomes "$part" in the
        // path, so RightArm asks for 8.
        for (const BodyPartsType part : {Head, Body, LeftArm, RightArm, LeftLeg, RightLeg})
            modelItems.push_back(std::make_shared<ModelItemData>(ModelItemData{.zIndex = BodyIndex, .bodyPart = part}));
        return;
    }
    for (const Json& index : indexesData.Items())
        modelItems.push_back(std::make_shared<ModelItemData>(ModelItemData{.zIndex = index.AsInt()}));
}

void HumanAppearance::ParsePersonValues(const Json& record) {
    switch (appearanceType) {
        case AppearanceType::Eyes:
            ReadIfPresent(record, "num", eyesNum);
            ReadIfPresent(record, "size", eyesSize);
            break;
        case AppearanceType::Lips: ReadIfPresent(record, "size", lipsSize); break;
        case AppearanceType::Tan: ReadIfPresent(record, "num", bodyColor); break;
        case AppearanceType::Breasts: ReadIfPresent(record, "num", breastSize); break;
        default: break;
    }
}

} // namespace velmora
