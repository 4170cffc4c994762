/*
 * Looks up the built-in materials by name.
 */
#include "engine/render/Material.h"

namespace velmora {

MaterialPtr Material::Named(std::string_view name) {
    // Built once and handed out by pointer, so changing a field affects everything that uses that
    // name.
    static const auto grayscale = std::make_shared<Material>(Material{.grayscale = 1});
    static const auto shine = std::make_shared<Material>(Material{.shine = 0.6f});
    static const auto additive = std::make_shared<Material>(Material{.isAdditive = true});
    if (name == "grayscale") return grayscale;
    if (name == "shine") return shine;
    if (name == "additive") return additive;
    return nullptr;
}

} // namespace velmora
