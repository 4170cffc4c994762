import { charge, DIAMONDS, DOLLARS, EMERALDS, ok, refuse } from '#sandbox';
import { spendEnergy } from '#features/player/energy.js';
import { playerData } from '#features/player/stats.js';
import {
    completedLines,
    covers,
    isNewGameFree,
    NEW_GAME_PRICE,
    newGame,
    SIZE,
    SPIN_PRICES,
    spinReels,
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
        spin: game.spin.length > 0 ? game.spin.map(String) : '',
        spin_active: game.spinActive,
        newGameFree: isNewGameFree(game),
        new_game_active: true,
        price: { amount: String(NEW_GAME_PRICE.amount), currency: String(NEW_GAME_PRICE.currency) },
    };
}

const SPINS = {
    1: (game) => (game.freeSpins > 0 ? (game.freeSpins -= 1) : refuse('No free spins are left.')),
    2(game, player) {
        if (game.dollarSpins < 1) refuse('No dollar spins are left.');
        charge(player, SPIN_PRICES.dollars, DOLLARS);
        game.dollarSpins -= 1;
    },
    3(game, player) {
        if (game.energySpins < 1) refuse('No energy spins are left.');
        spendEnergy(player, 'arena', SPIN_PRICES.energy);
        game.energySpins -= 1;
    },
    4: (game, player) => charge(player, SPIN_PRICES.credits, DIAMONDS),
};

const offers = (prices) =>
    Object.fromEntries(Object.entries(prices).map(([amount, price]) => [amount, { price: String(price) }]));

function buyJokers(player, fields, prices, kind) {
    const amount = fields.text('amount');
    if (!prices[amount]) refuse('wrong amount');
    charge(player, prices[amount], EMERALDS);
    player.machine[kind] += Number(amount);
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
        if (game.spinActive || !covers(game.spin, index, game.grid[index])) refuse('This number is not lit.');
        game.grid[index] = 0;
        game.spinActive = true;
        const lines = completedLines(game);
        for (const { kind, key } of lines) addComponents(player, kind, { [key]: 1 });
        const animate = lines.map(({ line, kind, key }) => ({ line: line.map(String), reward: `type_${kind}_${key}` }));
        return ok({ animate });
    },

    'fashionmachine/get/jokers': () => offers(JOKER_OFFERS),
    'fashionmachine/get/superjokers': () => offers(SUPER_JOKER_OFFERS),
    'fashionmachine/buy/jokers': (player, fields) => buyJokers(player, fields, JOKER_OFFERS, 'jokers'),
    'fashionmachine/buy/superjokers': (player, fields) => buyJokers(player, fields, SUPER_JOKER_OFFERS, 'superJokers'),
};
