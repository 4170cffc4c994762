import { energyOf, spendEnergy } from './energy.js';
import { INTRODUCTIONS } from './stats.js';

export const fresh = () => ({
    id: 1001,
    ladyId: 2001,
    token: 'sandbox-token',
    account: null,
    name: '',
    lang: 'en',
    level: 1,
    dollars: 15000,
    // The first play gives her the starting diamonds and emeralds.
    emeralds: 0,
    diamonds: 0,
    emeraldDust: 0,
    fashionPoints: 0,
    experience: 0,
    avatar: 'img/layout/ld-avatar.png',
    energy: { arena: { points: 10, max: 10, countedAt: 0 }, pageant: { points: 10, max: 10, countedAt: 0 } },
    introductionsSeen: [],
});

export const veteran = () => ({
    account: { username: 'vivienne', password: 'sandbox' },
    name: 'Vivienne',
    level: 25,
    dollars: 48250,
    emeralds: 320,
    diamonds: 1450,
    emeraldDust: 4,
    fashionPoints: 3860,
    experience: 1600,
    energy: { arena: { points: 20, max: 20 } },
    introductionsSeen: INTRODUCTIONS,
});

export const presets = {
    broke: (player) => Object.assign(player, { dollars: 0, emeralds: 0, diamonds: 0 }),
    /** Short of a gown for tonight by a duel's prize. */
    'engagement-tonight': (player) => Object.assign(player, { dollars: 500 }),
    fewEmeralds: (player) => (player.emeralds = 10),
    level1: (player) => Object.assign(player, { level: 1, experience: 0 }),
    level5: (player) => Object.assign(player, { level: 5, experience: 0 }),
    tired: (player) => Object.keys(player.energy).forEach((kind) => spendEnergy(player, kind, energyOf(player, kind))),
};
