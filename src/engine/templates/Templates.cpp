#include "engine/templates/Templates.h"
namespace velmora::Templates {
bool Exists(std::string_view) {
    return false;
}
std::unique_ptr<Node> Build(std::string_view) {
    return nullptr;
}
void Preload(std::string_view) {}
} // namespace velmora::Templates
