// The heroes event: a road of tiles up to four heroes, each of whom she must beat to pass. Moves and attacks are
// free once their cool-downs are over; potions raise the chance to win. heroes.routes.js answers the client.

import { cast, lookOf } from '#features/town/cast.js';
import { clock, MINUTE, random } from '#sandbox';
import { EVENTS } from './list.js';

export const HEROES_EVENT = EVENTS.find(({ type }) => type === 'heroes');
/** The tile on which each hero stands, by her index. */
export const HERO_TILES = [3, 8, 14, 21];
export const MOVE_PRICE = 2;
export const ATTACK_PRICE = 5;
export const MOVE_COOLDOWN = 10 * MINUTE;
export const ATTACK_COOLDOWN = 30 * MINUTE;
const BASE_CHANCE = 40;
/** Each potion: the increase in per cent, its dollar price and its emerald price, the same for every hero. */
export const POTIONS = [
    [10, 0, 5],
    [15, 150, 0],
    [25, 0, 15],
];

export const fresh = () => ({
    position: 0,
    beaten: [],
    freeMoveAt: 0,
    freeAttackAt: 0,
    potions: [],
    /** Whether the next attacks win, for journeys; otherwise chance decides. */
    outcomes: [],
});

export const isCompleted = (heroes) => heroes.beaten.length === HERO_TILES.length;
/** The hero who stands on her tile, not yet beaten: she blocks the road. */
export const blockingHero = (heroes) => {
    const hero = HERO_TILES.indexOf(heroes.position);
    return hero >= 0 && !heroes.beaten.includes(hero) ? hero : -1;
};
export const winChance = (heroes) =>
    Math.min(100, BASE_CHANCE + heroes.potions.reduce((sum, potion) => sum + POTIONS[potion][0], 0));

export const freeStatus = (at) => ({ status: clock.now() >= at ? '1' : '0', time_left: clock.until(at) });

export function attackWins(heroes) {
    return heroes.outcomes.length > 0 ? heroes.outcomes.shift() : random.chance(winChance(heroes) / 100);
}

/** Whether a picture's index names one of the heroes: a mangled answer may ask for another. */
export const isHero = (index) => /^\d+$/.test(index) && Number(index) < HERO_TILES.length;

/** The lady of the town who plays each hero. */
export const heroLady = (index) => cast()[(index * 7 + 3) % cast().length];
export const heroLook = (index) => lookOf(heroLady(index));

export const presets = {
    /** She stands a tile short of the first hero, whose first attack she loses and whose second she wins. */
    heroesBeforeHero(player) {
        player.heroes.position = HERO_TILES[0] - 1;
        player.heroes.outcomes = [false, true];
    },
    /** Her free move has just been used. */
    heroesCooldown(player) {
        player.heroes.freeMoveAt = clock.now() + MOVE_COOLDOWN;
    },
};
