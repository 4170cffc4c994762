// What the ladies of the town have written on one another's profiles: a fixture that the comments of a profile start
// from. The player's own profile has more than a page of them; a lady of the cast has a few, or none.

import { DAY, HOUR, MINUTE } from '#sandbox';
import { cast, ladyById } from './cast.js';

// Each is written in its author's language, and shown as she wrote it.
const SAYINGS = [
    'Gorgeous look today!',
    'That gown is a dream. Where did you find it?',
    'أحببت إطلالتك الجديدة!',
    'Voted five stars for you ★',
    'See you at the party on Friday?',
    'ما أجمل هذا الفستان!',
    '<b>bold</b> of you to wear pink & gold together, and it works',
    'Thanks for the vote, sweetie!',
    'Your apartment is so cosy, I love the chandelier.',
    'تهانينا على الفوز في المسابقة!',
    'Join our club, we need a stylist like you :)',
    'I have been trying to copy your hairstyle for a week and I still cannot get the curls right. Any tips? ' +
        'I tried the salon twice and the rollers three times, and my boyfriend says it looks fine, but it does not!',
    'Lovely!!!',
    'Who is your boyfriend? He looks so charming.',
];

const AGES = [5 * MINUTE, 40 * MINUTE, 2 * HOUR, 9 * HOUR, DAY, 3 * DAY, 8 * DAY, 30 * DAY];

/** The player's own profile, whose comments come in pages of ten. */
const PLAYER_COMMENTS = 32;

function comment(profileId, index, authors) {
    const author = authors[index % authors.length];
    return {
        id: profileId * 100 + index + 1,
        author,
        text: SAYINGS[(index + (author.id % 5)) % SAYINGS.length],
        ago: AGES[Math.min(AGES.length - 1, Math.floor(index / 4))] + index * 7,
    };
}

/**
 * The comments on a player's profile, the newest first: { id, author (a lady of the cast), text, ago (seconds) }.
 * Ladies do not write on their own profiles.
 */
export function commentsOn(playerId, ownPlayerId) {
    const id = Number(playerId);
    const authors = cast().filter((lady) => lady.playerId !== id);
    if (id === Number(ownPlayerId)) return Array.from({ length: PLAYER_COMMENTS }, (_, i) => comment(id, i, authors));
    const lady = ladyById(id + 1000);
    const count = lady ? lady.id % 4 : 0;
    return Array.from({ length: count }, (_, i) => comment(id, i, authors.slice(i * 3)));
}
