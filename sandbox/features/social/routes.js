import { clock, found, refuse } from '#sandbox';
import { connectionOf, IGNORE, ladyById } from '#features/town/cast.js';
import { BACKGROUNDS, backgroundById, describeBackground, owns } from './backgrounds.js';
import { podiumVote, VOTE_COOL_DOWN } from './podium.js';


export default {
    'contest/podium/vote'(player, fields) {
        const lady = found(ladyById(fields.text('lady_id')), 'lady');
        const rating = fields.number('rating');
        if (rating < 1 || rating > 5) refuse('There is no such rating.');
        if (podiumVote(player, lady).isAvailableVoting) refuse('You cannot vote now.');
        player.social.voteCoolDownUntil = clock.now() + VOTE_COOL_DOWN;
    },

    'backgrounds/get': (player) => BACKGROUNDS.map((each) => describeBackground(player, each)),

    'backgrounds/set'(player, fields) {
        const background = found(backgroundById(fields.text('id')), 'background');
        if (!owns(player, background)) refuse('Buy this background first.');
        const position = Number(fields.text('horizontal_position'));
        if (!(position >= 0 && position <= 1)) refuse('That is no place on the picture.');
        player.social.background = { id: background.id, position };
    },

    'arena/check/challenge'(player, fields) {
        const lady = found(ladyById(fields.text('victim')), 'lady');
        if (connectionOf(player, lady) === IGNORE) refuse('You cannot challenge a lady whom you ignore.');
    },
};
