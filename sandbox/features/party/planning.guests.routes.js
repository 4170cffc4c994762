// The guests of the party that she plans, and the maid of honour of her wedding. Her guests are the ladies whom she
// has invited (`party.invited`, which the chat's invitations join too); the hall that she rented sets how many may
// come. The step data lists them a page at a time.

import { found, ok, refuse } from '#sandbox';
import { ladyById } from '#features/town/cast.js';
import { bridesmaidsOf } from './bridesmaids.js';
import { PLANNING, statusOf } from './parties.js';
import { completeStep, defineSteps, stepState } from './planning.js';

export const GUESTS_PAGE = 10;
/** The guests step is done once this many ladies are invited. */
export const GUESTS_NEEDED = 5;

const describeLady = (ladyId) => {
    const lady = ladyById(ladyId);
    return { lady_id: String(lady.id), name: lady.name, level: String(lady.level), online: lady.id % 3 ? '1' : '0' };
};

/** The guests that her hall takes, or none while she has rented no hall. */
function maxGuestsOf(player) {
    const rented = stepState(player, 'place').rented ?? (stepState(player, 'place').completed ? '50' : null);
    return rented ? Number(rented) : null;
}

/** Her maid of honour's id. A step that was done before she chose here has the first of her bridesmaids. */
function maidOfHonourOf(player) {
    const state = stepState(player, 'maidofhonour');
    if (state.completed && !state.ladyId) state.ladyId = bridesmaidsOf(player).ladies[0];
    return state.ladyId;
}

defineSteps({
    sendinvitations(player, planning, type, fields) {
        const offset = Number(fields.text('offset', '0')) || 0;
        const guests = player.party.invited;
        const most = maxGuestsOf(player);
        return {
            guestsCount: guests.length,
            maxGuests: most === null ? 'false' : String(most),
            guests: guests.slice(offset, offset + GUESTS_PAGE).map(describeLady),
        };
    },
    maidofhonour(player) {
        const chosen = maidOfHonourOf(player);
        return {
            maidofhonour: chosen ? { lady_id: String(chosen) } : 'false',
            bridesmaids: bridesmaidsOf(player).ladies.map(describeLady),
        };
    },
});

export default {
    /** Ladies of the town are invited to the party that she plans, as far as her hall takes them. */
    'party/planning/sendinvitations/send'(player, fields) {
        const step = fields.text('step', 'sendinvitations');
        const ladies = fields.list('ladiesIds').map((ladyId) => found(ladyById(ladyId), 'lady').id);
        if (ladies.length === 0) refuse('Choose the ladies to invite first.');
        if (!player.party.own.some((party) => statusOf(party) === PLANNING)) refuse('You have no party to invite her to.');
        const fresh = ladies.filter((ladyId) => !player.party.invited.includes(ladyId));
        const most = maxGuestsOf(player);
        if (most !== null && player.party.invited.length + fresh.length > most) refuse(`Your hall takes ${most} guests.`);
        player.party.invited.push(...fresh);
        if (player.party.invited.length >= GUESTS_NEEDED) completeStep(player, step);
        return ok({ message: ladies.length === 1 ? 'Your invitation has been sent.' : 'Your invitations have been sent.' });
    },

    'party/planning/sendinvitations/kickout'(player, fields) {
        fields.text('step');
        const ladyId = fields.number('lady_id');
        if (!player.party.invited.includes(ladyId)) refuse('She is not one of your guests.');
        player.party.invited = player.party.invited.filter((each) => each !== ladyId);
        return ok({ message: `${ladyById(ladyId).name} is no longer invited.` });
    },

    'party/planning/maidofhonour/set'(player, fields) {
        const step = fields.text('step');
        const ladyId = fields.number('lady_id');
        const state = stepState(player, step);
        if (maidOfHonourOf(player)) refuse('You have chosen your maid of honour already.');
        if (!bridesmaidsOf(player).ladies.includes(ladyId)) refuse('Only a bridesmaid can be your maid of honour.');
        state.ladyId = ladyId;
        completeStep(player, step);
        return ok({ message: `${ladyById(ladyId).name} is your maid of honour!` });
    },
};
