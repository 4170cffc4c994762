// The club's treasury, duel items, stats, talents, photo book and duels. Times are seconds from the moment the
// record is first looked at, so that they hold under the driver's clock.

import { HOUR, MINUTE } from '#sandbox';
import { duelRecord } from './duels.js';
import { worksRecord } from './records.js';
import { ownClubId } from './works.js';

export const fresh = () => ({
    clubWorks: {
        since: null,
        treasury: { dollars: 250000, emeralds: 1800, credits: 320 },
        stock: { tomatoes: 40, eggs: 25, usedTomatoes: 310, usedEggs: 122 },
        hospitalityRaised: 0,
        stats: { boost_style: 12, boost_creativity: 8, boost_devotion: 31, boost_beauty: 50,
            boost_generosity: 3, boost_loyalty: 49 },
        // A talent cooling down, and none running.
        talents: { 2: { status: '2', from: -20 * HOUR, activeFor: 24 * HOUR, coolFor: 30 * HOUR } },
        activations: {},
        donations: {},
        album: { photos: { 2103: 5, 2106: 3, 2108: 2 }, ownPhotos: 0, cooldownUntil: null, finishedAt: null },
        attack: null,
        defence: null,
        duelSerial: 900,
        duels: ['finished-1'],
    },
});

export const presets = {
    // The album is full: its rewards show, and a countdown to the next one.
    'club-album-full': (player) => {
        player.clubWorks.album.photos = { 2103: 20, 2106: 18, 2108: 12 };
        player.clubWorks.album.finishedAt = 0;
    },
    // A duel that the club announced, against Midnight Couture, in two hours.
    'club-attack': (player) => {
        player.clubWorks.attack = { id: '901', defender: 2, at: 2 * HOUR, attackers: [] };
    },
    // Sakura Sisters have challenged the club for this evening.
    'club-defended': (player) => {
        player.clubWorks.defence = { attacker: 30, at: 5 * HOUR };
    },
    'club-poor': (player) => {
        player.clubWorks.treasury = { dollars: 10, emeralds: 0, credits: 0 };
    },
};

/** Ten minutes in, a duel of the club is fought, and the room hears of it. */
export const beats = () => ({
    'club.duel.finished': {
        at: 10 * MINUTE,
        event: 'completedDuel',
        room: 'guild-1',
        data: (player) => {
            if (player.clubWorks.duels.includes('finished-2')) return duelRecord(player, 'finished-2');
            player.clubWorks.duels.push('finished-2');
            return duelRecord(player, 'finished-2');
        },
    },
});

/** Her own club's record carries what the club keeps here. */
export const clubRecord = (player, clubId) =>
    player.clubWorks && Number(clubId) === ownClubId(player) ? worksRecord(player) : {};
