import { clock, HOUR } from '#sandbox';

const STATS = ['beauty', 'creativity', 'devotion', 'generosity', 'loyalty', 'style'];

export const BOOST_DURATION = 2 * HOUR;
export const COOL_DOWN = 8 * HOUR;

/** By id. The colours are of the clothes' palette. */
export const CARS = {
    1: { model: 'roadster', name: 'Riviera', colors: [49, 65, 72, 42, 33, 5], boosts: { beauty: 10, style: 5 } },
    2: { model: 'coupe', name: 'Tempesta', colors: [38, 11, 30, 4, 1, 2], boosts: { creativity: 8, devotion: 8 } },
    3: { model: 'runabout', name: 'Bonbon', colors: [72, 33, 32, 20, 55], boosts: { generosity: 12 } },
};

/** An entry of `player.cars`. */
export const newCar = (id) => ({ id, name: CARS[id].name, color: CARS[id].colors[0], readyAt: 0 });

/** The picture of a car in its present colour. */
export const carPath = ({ id, color }) => `img/cars/${CARS[id].model}-c${color}.png`;

/** "time_left" counts to `endsAt`: the end of the car's cool-down, unless another moment is given. */
export function describeCar({ id, name, color, readyAt }, endsAt = readyAt) {
    const { model, colors, boosts } = CARS[id];
    return {
        id: String(id),
        car_id: String(id),
        name,
        color: String(color),
        colors: colors.map(String),
        body_pattern: `img/cars/${model}-c$color.png`,
        thumb: `img/cars/thumbs/${model}-c${color}.png`,
        cooldown: String(COOL_DOWN),
        duration: String(BOOST_DURATION),
        time_left: String(endsAt > clock.now() && clock.until(endsAt)),
        ...Object.fromEntries(STATS.map((stat) => [`boost_${stat}_percent`, String(boosts[stat] ?? 0)])),
    };
}
