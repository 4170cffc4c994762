// Presets that fill the queue of notices. Nothing is pending without one.

import { clothesFor, describe, own } from '#features/avatar/catalogue.js';
import { DIAMONDS, DOLLARS, grant } from '#sandbox';
import { announceLevel } from './notices.js';

const DRESS = 9;
const SHOES = 18;

/** Gives her the garment, and returns its record. */
function give(player, type, index) {
    const item = clothesFor('lady', type)[index];
    own(player.lady, item);
    return describe(item);
}

const duels = (guildId) => ({
    a: { duel: '71', winner: guildId, loser_name: 'Velvet Society', prestige: '240', trophy: { id: '3' } },
    b: { duel: '72', winner: '999', winner_name: 'Midnight Muses', prestige_lost: '-60' },
    c: { duel: '73', winner: '999', winner_name: 'Silk & Steel' },
});

const leagueRewards = [
    { type: 'emeralds', amount: '15' },
    { type: 'credits', amount: '5' },
    { type: 'dollars', amount: '12500' },
];

const notices = (player) => [
    { type: '5', data: { reward: { emeralds: '50', place: '1', podium: 'weekly', type: 'gold' } } },
    { type: '6', data: { item: give(player, DRESS, 7) } },
    { type: '7', data: { id: '12', reward: '500 dollars' } },
    { type: '8', data: { credits: '20', emeralds: '35' } },
    { type: '9', data: { thumb: describe(clothesFor('lady', SHOES)[1]).thumb } },
    { type: '11', data: { event_id: '901', event_type: 'dice2', amount: '3' } },
    {
        type: '13',
        title: 'Thank you!',
        content: {
            message: 'A whole year in Velmora! Please accept these with our love.',
            rewards: { clothes: [give(player, DRESS, 4), give(player, DRESS, 9), give(player, SHOES, 2)] },
        },
    },
    { type: '15', data: { place: '4', reward_group_name: 'ruby', leagueType: '1', rewards: leagueRewards } },
    { type: '16', data: { place: '2', rewards: leagueRewards.slice(1, 2) } },
    { type: '17', data: { place: '58', reward_group_name: 'silver', leagueType: '2' } },
    { type: '14', data: { event_id: '902', event_type: 'boss', event_name: 'The Masked Diva', msg: '', state: 'start' } },
];

export const presets = {
    everyNotice: (player) => player.notices.push(...notices(player)),

    duelsFinished: (player) => player.notices.push({ type: '4', data: { duels: duels(String(player.town.club?.id ?? '')) } }),

    levelledUp(player) {
        player.level = 10;
        announceLevel(player, { arena_energy_won: '20', pageant_energy_won: '8', newPets: 'true' });
    },

    /** The notice of her new level asks her what she thinks of the game. */
    feedbackDue: (player) => announceLevel(player, { should_ask_feedback: 'true' }),

    giftsWaiting(player) {
        grant(player, 10, DIAMONDS);
        grant(player, 2500, DOLLARS);
        const money = [
            { type: 'credits', amount: '10', tooltip: 'Diamonds' },
            { type: 'dollars', amount: '2500' },
            { type: 'wheel_reset', tooltip: { title: 'A free spin' } },
        ];
        player.pendingGifts.push(
            { title: 'For coming back to us today.', gift: money },
            { title: 'From a secret admirer.', gift: [{ ...give(player, DRESS, 5), type: 'cloth' }] },
        );
    },
};
