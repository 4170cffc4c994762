import { charge, clock, DIAMONDS, DOLLARS, EMERALDS, ok, refuse } from '#sandbox';
import {
    ATTACK_COOLDOWN,
    ATTACK_PRICE,
    attackWins,
    blockingHero,
    freeStatus,
    HERO_TILES,
    isCompleted,
    MOVE_COOLDOWN,
    MOVE_PRICE,
    POTIONS,
    winChance,
} from './heroes.js';

function heroInfo(heroes, hero) {
    if (heroes.beaten.includes(hero)) return { hero_defeated: '1', view_hero_index: hero };
    if (heroes.position < HERO_TILES[hero]) return { hero_defeated: '0', view_hero_index: hero };
    return {
        view_hero_index: hero,
        win_chance: String(winChance(heroes)),
        free_attack_status: freeStatus(heroes.freeAttackAt),
        activated_boosters: heroes.potions,
    };
}

const challenged = (heroes) => {
    const hero = blockingHero(heroes);
    return hero >= 0 ? hero : refuse('No hero stands in your way.');
};

export default {
    'event/heroes/get/data': ({ heroes }) =>
        ok({
            position: heroes.position,
            prices: { price_move_credits: MOVE_PRICE, price_move_emeralds: 0, price_attack: String(ATTACK_PRICE) },
            completed: isCompleted(heroes),
            free_move_status: freeStatus(heroes.freeMoveAt),
            heroes: Object.fromEntries(HERO_TILES.map((tile, hero) => [String(hero), tile])),
        }),

    'event/heroes/get/prices': () => HERO_TILES.map(() => POTIONS.map((potion) => potion.map(String))),

    'event/heroes/move'(player) {
        const { heroes } = player;
        if (isCompleted(heroes)) refuse('You have beaten every hero.');
        const blocker = blockingHero(heroes);
        if (blocker >= 0) return { status: '2', free_move_status: freeStatus(heroes.freeMoveAt), hero_reached: blocker };
        if (clock.now() >= heroes.freeMoveAt) heroes.freeMoveAt = clock.now() + MOVE_COOLDOWN;
        else charge(player, MOVE_PRICE, DIAMONDS);
        heroes.position += 1;
        const reached = blockingHero(heroes);
        return ok({ free_move_status: freeStatus(heroes.freeMoveAt), hero_reached: reached >= 0 ? reached : 'false' });
    },

    'event/heroes/view/popup': ({ heroes }, fields) => {
        const hero = fields.number('hero');
        if (!(hero >= 0 && hero < HERO_TILES.length)) refuse('There is no such hero.');
        return ok(heroInfo(heroes, hero));
    },

    'event/heroes/buy/booster'(player, fields) {
        const { heroes } = player;
        challenged(heroes);
        const index = fields.number('boosterIndex');
        const potion = POTIONS[index] ?? refuse('There is no such potion.');
        if (heroes.potions.includes(index)) refuse('This potion is already working.');
        if (potion[1] > 0) charge(player, potion[1], DOLLARS);
        else charge(player, potion[2], EMERALDS);
        heroes.potions.push(index);
        return ok({ winChance: String(winChance(heroes)) });
    },

    'event/heroes/attack'(player) {
        const { heroes } = player;
        const hero = challenged(heroes);
        if (clock.now() >= heroes.freeAttackAt) heroes.freeAttackAt = clock.now() + ATTACK_COOLDOWN;
        else charge(player, ATTACK_PRICE, DIAMONDS);
        const won = attackWins(heroes);
        heroes.potions = [];
        if (!won) return ok({});
        heroes.beaten.push(hero);
        return ok({ won: '1', eventCompleted: isCompleted(heroes) ? '1' : '0' });
    },
};
