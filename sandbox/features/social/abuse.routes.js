import { found, ok, refuse } from '#sandbox';
import { ladyByPlayerId } from '#features/town/cast.js';

// The reasons as the server lists them, "0" among them, which no client offers.
const REASONS = [
    [0, 'Choose a reason'],
    [1, 'Profanity'],
    [2, 'Nudity'],
    [3, 'Hate speech'],
    [4, 'Bullying'],
    [5, 'Fraud'],
    [6, 'Asking for votes'],
    [7, 'Pretending to be a game admin'],
    [8, 'Scam'],
    [9, 'Violence'],
    [10, 'Something else'],
];

const THANKS = 'Thank you. Our moderators will look into it.';

const reasonOf = (value) => found(REASONS.find(([each]) => each === Number(value) && each !== 0), 'reason');

export default {
    'abuse/get/reasons': () =>
        ok({ reasons: REASONS.map(([value, translation]) => ({ value: String(value), translation })) }),

    'player/report/profile/abuse'(player, fields) {
        found(ladyByPlayerId(fields.text('player_id')), 'lady');
        const parts = [...fields.map('abuses').entries()];
        if (parts.length === 0) refuse('Choose a reason first.');
        for (const [, reason] of parts) reasonOf(reason);
        return ok({ message: THANKS });
    },

    'player/report/profile/comment'(player, fields) {
        const id = fields.number('comment_id');
        reasonOf(fields.text('abuse_reason'));
        if (player.social.reported.includes(id)) refuse('This comment has been reported already.');
        player.social.reported.push(id);
        return ok({ message: THANKS });
    },
};
