import { charge, DIAMONDS, ok, refuse } from '#sandbox';
import { playerData } from '#features/player/stats.js';
import {
    buyJokers,
    collect,
    completedLines,
    isNewGameFree,
    jokerOffers,
    NEW_GAME_PRICE,
    newGame,
    shownSpin,
    SIZE,
    SPIN_PRICES,
    spinReels,
    spinRules,
} from './machine.js';
import { addComponents } from './components.js';

const JOKER_OFFERS = { 1: 4, 3: 10, 5: 15 };
const SUPER_JOKER_OFFERS = { 1: 10, 3: 25, 5: 40 };

const gameOf = (player) => player.machine.game ?? refuse('There is no game.');

function describeGame(machine) {
    const { game } = machine;
    if (!game) return {};
    return {
        grid: game.grid.map(String),
        free_spins: String(game.freeSpins),
        dollar_spins: String(game.dollarSpins),
        energy_spins: String(game.energySpins),
        spin_prices: Object.fromEntries(Object.entries(SPIN_PRICES).map(([key, price]) => [key, String(price)])),
        spin: shownSpin(game),
        spin_active: game.spinActive,
        newGameFree: isNewGameFree(game),
        new_game_active: true,
        price: { amount: String(NEW_GAME_PRICE.amount), currency: String(NEW_GAME_PRICE.currency) },
    };
}

const SPINS = spinRules(SPIN_PRICES);

function buy(player, fields, prices, kind) {
    buyJokers(player, player.machine, fields, prices, kind);
    return ok({ lady_stats: playerData(player) });
}

export default {
    'fashionmachine/get/settings': ({ machine }) => ({
        jokers: String(machine.jokers),
        super_jokers: String(machine.superJokers),
    }),

    'fashionmachine/get/game': ({ machine }) => describeGame(machine),

    'fashionmachine/newgame'(player) {
        const { machine } = player;
        if (!isNewGameFree(machine.game)) charge(player, NEW_GAME_PRICE.amount, DIAMONDS);
        machine.game = newGame();
        return ok({ lady_stats: playerData(player) });
    },

    'fashionmachine/spin'(player, fields) {
        const game = gameOf(player);
        if (!game.spinActive) refuse('Collect a lit cell first.');
        (SPINS[fields.text('type')] ?? SPINS[1])(game, player);
        spinReels(player.machine);
        return ok({ lady_stats: playerData(player) });
    },

    'fashionmachine/mark'(player, fields) {
        const game = gameOf(player);
        const index = fields.number('col') + SIZE * fields.number('row');
        if (!collect(game, index)) refuse('This number is not lit.');
        const lines = completedLines(game);
        for (const { kind, key } of lines) addComponents(player, kind, { [key]: 1 });
        const animate = lines.map(({ line, kind, key }) => ({ line: line.map(String), reward: `type_${kind}_${key}` }));
        return ok({ animate });
    },

    'fashionmachine/get/jokers': () => jokerOffers(JOKER_OFFERS),
    'fashionmachine/get/superjokers': () => jokerOffers(SUPER_JOKER_OFFERS),
    'fashionmachine/buy/jokers': (player, fields) => buy(player, fields, JOKER_OFFERS, 'jokers'),
    'fashionmachine/buy/superjokers': (player, fields) => buy(player, fields, SUPER_JOKER_OFFERS, 'superJokers'),
};
