// The wide pictures that a profile stands before are the camera's backgrounds, which the gallery keeps: what she
// owns there, she may choose for her profile.

export { BACKGROUNDS, backgroundById, describeBackground, isUnlocked as owns } from '#features/gallery/backgrounds.js';
import { backgroundPath } from '#features/gallery/backgrounds.js';

/** The "background" key of a profile answer, or nothing for one who has chosen none. */
export function backgroundKey(choice) {
    if (!choice) return {};
    return {
        background: {
            background_id: String(choice.id),
            url: backgroundPath(choice.id),
            horizontal_position: String(choice.position),
        },
    };
}
