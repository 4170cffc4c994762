// Where the boutique's steps of the first play can begin.
export const presets = {
    /** At the welcome, with an empty purse for the starting currencies. */
    atBoutique: (player) => {
        player.tutorial.current = 200051;
        Object.assign(player, { diamonds: 0, emeralds: 0 });
    },
};
