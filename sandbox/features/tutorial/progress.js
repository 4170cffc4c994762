import { LAST_OF_FIRST_PLAY, quests } from './list.js';

/** What the client reports with "tutorial/action", and the introduction that it has seen. */
export const INTRODUCTIONS_BY_ACTION = { 98: 'gallery', 99: 'profile', 103: 'wardrobe', 106: 'events' };

/** The introductions that end with a request of the game's own, which the server takes as her having seen them. */
const INTRODUCTIONS_BY_REQUEST = {
    'apartment/collect/rent': () => 'apartment',
    'boyfriend/take': () => 'boyfriend_get',
    'boyfriend/action': (fields) => (fields.text('action', '') === 'call' ? 'boyfriend_action' : null),
};

const indexOf = (id) => quests.findIndex((quest) => quest.id === id);

export const isFirstPlayOn = (player) =>
    player.tutorial.current !== null && indexOf(player.tutorial.current) <= indexOf(LAST_OF_FIRST_PLAY);

export function see(player, introduction) {
    if (introduction && !player.introductionsSeen.includes(introduction)) player.introductionsSeen.push(introduction);
}

export const introductionOf = (route, fields) => INTRODUCTIONS_BY_REQUEST[route]?.(fields) ?? null;
