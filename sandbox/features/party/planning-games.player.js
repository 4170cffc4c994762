import { clock, DAY } from '#sandbox';
import { MINI_JOKER, newGame } from '#features/carnival/machine.js';
import { newPlanning, WEDDING_STEPS } from './planning.js';
import { foodOf } from './planning-games.js';

/** The steps of her wedding that the games play; the presets leave them to be played. */
const GAMES = ['food', 'weddingcake', 'champagne', 'music', 'photographer'];

/** Her wedding's planning has come to the photographer, with every step before it done but the games. */
function gamesUnlocked(player) {
    const position = WEDDING_STEPS.indexOf('photographer') + 1;
    const steps = Object.fromEntries(
        WEDDING_STEPS.slice(0, position).filter((key) => !GAMES.includes(key)).map((key) => [key, { completed: true }]),
    );
    const agentUntil = Math.max(player.planning?.agentUntil ?? 0, clock.now() + DAY);
    player.planning = { ...newPlanning(), kind: 'wedding', partyId: 102, position, agentUntil, steps };
}

/** A food board one cell short of its first row, whose next spin lights that cell. */
function foodLine(player) {
    const state = foodOf(player);
    state.food = '1';
    const game = newGame();
    const last = game.grid[4];
    for (const index of [0, 1, 2, 3]) game.grid[index] = 0;
    game.nextSpin = [0, 0, 0, 0, last].map((value, column) => value || game.grid[column + 5]);
    state.game = game;
}

/** The same board, whose next spin stops on a star in the last column, which lights that cell among others. */
function foodStar(player) {
    foodLine(player);
    const { game } = foodOf(player);
    game.nextSpin[4] = MINI_JOKER;
}

export const presets = { 'planning-games': gamesUnlocked, 'food-line': foodLine, 'food-star': foodStar };
