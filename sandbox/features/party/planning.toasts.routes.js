// The steps that she writes: her toast, her fiance's toast and the theme of the wedding's photos. A saved text
// completes its step; a later save changes the text.

import { ok, refuse } from '#sandbox';
import { completeStep, defineSteps, stepState } from './planning.js';

/** Least and most UTF-16 units of each text, as the client counts them. */
export const LIMITS = { ladytoast: [10, 500], fiancetoast: [10, 500], phototheme: [3, 50] };
/** Julian's toast, written with her planner before she came to the step. */
const FIANCE_DRAFT = 'To my bride, who makes every day feel like a celebration.';

const units = (text) => text.length;

function save(player, step, text) {
    const [least, most] = LIMITS[step];
    if (units(text) < least || units(text) > most) refuse(`Write between ${least} and ${most} characters.`);
    const state = stepState(player, step);
    const first = !state.completed;
    state.text = text;
    completeStep(player, step);
    return first;
}

defineSteps({
    ladytoast: (player) => ({ toast: stepState(player, 'ladytoast').text ?? '' }),
    fiancetoast: (player) => ({ toast: stepState(player, 'fiancetoast').text ?? FIANCE_DRAFT }),
    phototheme: (player) => ({ toas: stepState(player, 'phototheme').text ?? '', maxChars: String(LIMITS.phototheme[1]) }),
});

export default {
    'party/planning/ladytoast/save'(player, fields) {
        save(player, fields.text('step'), fields.text('toast'));
        return ok({ message: 'Your toast is saved. Your guests will love it!' });
    },
    'party/planning/fiancetoast/save'(player, fields) {
        save(player, fields.text('step'), fields.text('toast'));
        return ok({ message: "Julian's toast is saved." });
    },
    'party/planning/phototheme/save'(player, fields) {
        const first = save(player, fields.text('step'), fields.text('theme'));
        return first
            ? { status: '2', message: 'The photographer knows your theme now.' }
            : ok({ message: 'Your new theme is saved.' });
    },
};
