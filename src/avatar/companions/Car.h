#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/state/Deadline.h"
#include "core/state/records/ItemColor.h"

namespace velmora {

/// By how many percent a car raises one stat.
struct CarBonus {
    std::string spriteName;
    int amount = 0;
};

/// A car that a lady owns.
struct Car {
    /// "time_left" is of the boost for the active car, and of the cool-down for any other.
    static Car Parse(const Json& carData, bool parseActiveCar);

    /// The address of its picture in that colour, or else in its own.
    std::string GetFullUrl(const std::string& selectedColor = {}) const;

    /// 0 when `Color` is no number.
    int ColorId() const { return std::atoi(Color.c_str()); }

    void StartCoolDown(int seconds);
    /// Counts whether or not the car is shown, and stops at 0: a cool-down that stood still while another car was shown
    /// would read longer than the server's.
    int CoolDownLeft() const;

    std::string Id;
    std::string Name;
    /// The number of its paint in the clothes' palette.
    std::string Color;
    std::vector<ItemColor> carAvailableColors;
    /// With "$color" in it.
    std::string imgUrl;
    std::string thumbUrl;

    CarBonus leftBonus;
    CarBonus rightBonus;
    // In seconds.
    int coolDown = 0;
    int bonusDuration = 0;
    int activeBonusTimeLeft = 0;
    bool isActive = false;

    bool isSelected = false;

private:
    void ParseAvailableColors(const Json& colorsData);
    void ParseTimeAndBonus(const Json& carData, bool parseActiveCar);

    Deadline coolDownTimeLeft;
};

using CarPtr = std::shared_ptr<Car>;

/// The cars of a "cars/get/list" answer, in its order.
std::vector<CarPtr> ParseCars(const Json& answer);

} // namespace velmora
