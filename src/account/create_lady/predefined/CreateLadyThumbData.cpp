/*
 * Reads one ready-made lady from a server record, taking only the features that
 * `NewLady::kFeatures` lists.
 */
#include "account/create_lady/predefined/CreateLadyThumbData.h"

#include "account/create_lady/NewLady.h"

namespace velmora {

CreateLadyThumbData CreateLadyThumbData::ParseLadyData(const Json& record) {
    CreateLadyThumbData lady;
    lady.id = record["id"].Text();
    lady.thumbUrl = record["html_thumb_path"].Text();
    lady.ladyImgUrl = record["html_image_path"].Text();
    for (const Json& features : record["predefined_appearance_items"].Items()) {
        for (const NewLady::Feature& feature : NewLady::kFeatures) {
            if (!features.Has(feature.key)) continue;
            // `item` shares the object just put into the map, so the lines below fill the stored
            // one. If a later entry has the same feature, its new object takes the place of this
            // one.
            const auto item = lady.appearanceItemsNums[feature.type] = std::make_shared<HumanAppearance>();
            item->appearanceType = feature.type;
            item->num = features[feature.key].Text();
            // The colour is optional twice over: the feature may have no colour key, or the entry
            // may lack it.
            if (feature.colorKey && features.Has(feature.colorKey))
                item->selectedColor.id = ByteOf(features[feature.colorKey]);
        }
    }
    return lady;
}

} // namespace velmora
