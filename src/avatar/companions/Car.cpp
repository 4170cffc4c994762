/*
 * Builds cars from the server's records, with their paints, times and up to two bonuses to show.
 * The same time field becomes either the rest of a boost or a running cool-down, depending on
 * whether the caller parses the active car. A list of cars is always read as inactive ones.
 */
#include "avatar/companions/Car.h"

#include "avatar/items/ItemBase.h"
#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/state/AnswerReads.h"
#include "core/text/Format.h"

namespace velmora {
namespace {

constexpr std::array boostNames{"beauty", "creativity", "devotion", "generosity", "loyalty", "style"};

} // namespace

Car Car::Parse(const Json& carData, bool parseActiveCar) {
    Car car;
    // "car_id" wins where a record has both; "id" is the fallback.
    car.Id = carData.TryGetString("car_id", carData.TryGetString("id"));
    car.Name = PlayerText(carData["name"]);
    car.Color = carData.TryGetString("color");
    car.imgUrl = carData.TryGetString("body_pattern");
    car.thumbUrl = carData.TryGetString("thumb");
    car.ParseAvailableColors(carData["colors"]);
    car.ParseTimeAndBonus(carData, parseActiveCar);
    return car;
}

void Car::ParseAvailableColors(const Json& colorsData) {
    for (const Json& color : colorsData.Items()) {
        if (!color.Text().empty()) carAvailableColors.push_back({.id = ByteOf(color)});
    }
}

void Car::ParseTimeAndBonus(const Json& carData, bool parseActiveCar) {
    coolDown = carData.TryGetInt("cooldown");
    bonusDuration = carData.TryGetInt("duration");

    // The server writes "false" for no time.
    if (const int timeLeft = carData.TryGetInt("time_left", -1); timeLeft >= 0 && parseActiveCar) {
        // An active car with 0 seconds left still counts as active. For any other car 0 starts no
        // cool-down, and a missing time, read as -1, does neither.
        activeBonusTimeLeft = timeLeft;
        isActive = true;
    } else if (timeLeft > 0) {
        StartCoolDown(timeLeft);
    }

    for (const char* stat : boostNames) {
        const int amount = carData.TryGetInt(Format("boost_{0}_percent", stat));
        // The left bonus is filled first, in the order of `boostNames`: with creativity 5 and
        // style 10, creativity goes left and style right. Stats at 0 take no place.
        if (amount > 0) (leftBonus.amount < 1 ? leftBonus : rightBonus) = {stat, amount};
    }
}

std::string Car::GetFullUrl(const std::string& selectedColor) const {
    // An empty choice falls back to the car's own paint.
    return WebCom::IMG_URL + Replace(imgUrl, "$color", selectedColor.empty() ? Color : selectedColor);
}

void Car::StartCoolDown(int seconds) {
    coolDownTimeLeft = Deadline::In(seconds);
}

int Car::CoolDownLeft() const {
    return coolDownTimeLeft.SecondsLeft();
}

std::vector<CarPtr> ParseCars(const Json& answer) {
    std::vector<CarPtr> cars;
    for (const auto& [key, record] : answer.Members()) {
        // Members that are not objects are skipped, so the result can be shorter than the answer.
        if (record.IsObject()) cars.push_back(std::make_shared<Car>(Car::Parse(record, false)));
    }
    return cars;
}

} // namespace velmora
