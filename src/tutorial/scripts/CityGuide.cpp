#include "tutorial/scripts/CityGuide.h"

#include "home/city/City.h"
#include "tutorial/ScriptReadings.h"
#include "tutorial/overlay/HandType.h"

namespace velmora {

Routine PointAtCityBuilding(std::function<Node*(City&)> building, std::function<void(City&)> glide,
                            float glideSeconds) {
    Tutorial& overlay = Overlay();
    overlay.BlockEverything();
    Ref<City> city;
    co_await Until([&city] { return (city = FindAnywhere<City>()) != nullptr || CurrentScene() != "City"; });
    if (!city) co_return;
    const Ref<Node> target = building(*city);
    overlay.Shine(target);
    glide(*city);
    co_await Seconds(glideSeconds);
    if (!city) co_return;
    // A drag in the opening would take the building, and the opening with it, off the screen.
    city->Scroller->SetEnabled(false);
    overlay.ShowHandWithRipple(target, HandType::RightHand);
    overlay.BlockAroundTarget(target);
    co_await Until([] { return CurrentScene() != "City"; });
    overlay.HideHand();
}

} // namespace velmora
