/*
 * Loads the scene whose name equals the current street type's enum name, so the two must match.
 */
#include "home/streets/EnterScene.h"

#include "base/EnumNames.h"
#include "core/state/StaticData.h"
#include "engine/scene/Scenes.h"

namespace velmora {

REGISTER_COMPONENT(EnterScene);

void EnterScene::EnterSceneLevel() {
    Scenes::Current().LoadInBackground(std::string(EnumName(StaticData.streetType)));
}

} // namespace velmora
