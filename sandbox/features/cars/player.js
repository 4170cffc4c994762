import { newCar } from './garage.js';

export const fresh = () => ({ cars: [], carBoost: { carId: 0, endsAt: 0 } });

export const veteran = () => ({ cars: [1, 2, 3].map(newCar) });

export const presets = { carless: (player) => (player.cars = []) };

export const profile = (player) => ({ cars_count: String(player.cars.length) });
