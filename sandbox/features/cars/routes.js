import { charge, clock, DIAMONDS, found, keyed, ok, refuse } from '#sandbox';
import { ladyById } from '#features/town/cast.js';
import { BOOST_DURATION, CARS, COOL_DOWN, describeCar, newCar } from './garage.js';

const REPAINT_PRICE = 5;

const carById = (player, id) => found(player.cars.find((car) => car.id === id), 'car');

function activeCar(player) {
    const { carId, endsAt } = player.carBoost;
    return endsAt > clock.now() && describeCar(carById(player, carId), endsAt);
}

export default {
    'cars/get/active': activeCar,

    'cars/get/list'(player, fields) {
        const ladyId = fields.number('lady_id');
        const cars = ladyId === player.ladyId ? player.cars : (ladyById(ladyId)?.cars ?? []).map(newCar);
        return keyed(cars, (car) => describeCar(car));
    },

    'cars/activate'(player, fields) {
        const car = carById(player, fields.number('car_id'));
        if (activeCar(player) || car.readyAt > clock.now()) refuse('This car is not ready yet.');
        car.readyAt = clock.now() + COOL_DOWN;
        player.carBoost = { carId: car.id, endsAt: clock.now() + BOOST_DURATION };
        return ok({ active_car: activeCar(player) });
    },

    'cars/change/name'(player, fields) {
        const car = carById(player, fields.number('car_id'));
        car.name = fields.text('name');
        return ok({ new_name: car.name });
    },

    'cars/change/color'(player, fields) {
        const car = carById(player, fields.number('car_id'));
        car.color = found(CARS[car.id].colors.find((color) => color === fields.number('color')), 'colour');
        charge(player, REPAINT_PRICE, DIAMONDS);
    },
};
