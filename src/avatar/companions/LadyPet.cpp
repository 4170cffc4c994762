/*
 * Fills a pet record from one JSON object; the object does not go to ItemBase's parsing
 * constructor, so the inherited selectedColor stays at id 1 and the pet's own colour goes to
 * petColor.
 */
#include "avatar/companions/LadyPet.h"

#include "core/state/AnswerReads.h"

namespace velmora {

LadyPet::LadyPet(const Json& petData) {
    ReadIfPresent(petData, "id", id);
    ReadIfPresent(petData, "pet_id", petId);
    ReadPlayerTextIfPresent(petData, "name", petName);
    ReadIfPresent(petData, "pet_type", petType);
    ReadIfPresent(petData, "color", petColor);
    // These ids stay plain ints, without the 0 to 255 check that ItemBase applies to colours.
    for (const Json& color : petData["colors"].Items()) petAvailableColors.push_back(color.AsInt());

    ReadIfPresent(petData, "loyalty", petLoyalty);
    ReadIfPresent(petData, "max_loyalty", petMaxLoyalty);
    ReadIfPresent(petData, "train_price", trainPrice);
    ReadIfPresent(petData, "has_clothes_in_wardrobe", wardrobeAccess);
    // In each of these lists the later key has the last word.
    for (const char* key : {"has_clothes", "is_pet_store_available"}) ReadIfPresent(petData, key, mallStoreAccess);
    // With both "image" and "html_image" present, modelUri ends as the latter, and "image_path"
    // beats both.
    for (const char* key : {"image", "html_image", "image_path"}) ReadIfPresent(petData, key, modelUri);

    ReadIfPresent(petData, "thumb", thumbUrl);
    ReadIfPresent(petData, "body", bodyUrl);
    ReadIfPresent(petData, "body_pattern", bodyPattern);
    ReadIfPresent(petData, "skin_pattern", skinPattern);
    for (const Json& path : petData["appearance"].Items()) petAppearance.push_back(path.Text());
}

} // namespace velmora
