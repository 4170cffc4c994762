/*
 * Generates six lady records as JSON and hands them, as one settings object, to the
 * CreateLadyVariantB on the same node.
 */
#include <fmt/format.h>

#include "account/create_lady/predefined/CreateLadyVariantB.h"

namespace velmora {

/// Offers six ladies, each with the skin tone and the hairstyle of her number.
class PredefinedLadiesShowcase : public Component {
    void OnStarted() override {
        Json::List ladies;
        for (int number = 1; number <= 6; ++number) {
            // In fmt a doubled brace prints a single one. {0} is the number and {1} the picture's
            // name: number 2 gives id, tan and hair 2, and both paths end in
            // body2_hair2c14_nose1_eyes1c2_lips2c2_dress1c69.png.
            ladies.push_back(Json::Parse(fmt::format(
                R"({{"id": {0}, "html_thumb_path": "img/flat/lady/head/{1}.png",
                     "html_image_path": "img/flat/lady/full/{1}.png",
                     "predefined_appearance_items": [{{"tan": {0}, "hair": {0}, "hair_color": 14}}]}})",
                number, fmt::format("body{0}_hair{0}c14_nose1_eyes1c2_lips2c2_dress1c69", number))));
        }
        Json::Object settings;
        settings["predefined_ladies_settings"] = ladies;
        node->Get<CreateLadyVariantB>()->ParseLadyVariantB(settings);
    }
};

REGISTER_COMPONENT(PredefinedLadiesShowcase);

} // namespace velmora
