// Where the salon's step of the first play can begin.
export const presets = {
    /** At the salon's visit. */
    atSalon: (player) => (player.tutorial.current = 200065),
};
