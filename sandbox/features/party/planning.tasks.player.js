// Presets of the wedding tasks that she does as a bridesmaid of فاطمة الزهراء's garden wedding.

const setTasks = (statuses) => (player) => {
    player.planning.tasks = { ...player.planning.tasks, 60: statuses };
    if (player.planning.weddingTasks) delete player.planning.weddingTasks[60];
};

export const presets = {
    /** The bouquet under way, with two of its flowers left to pick. */
    'tasks-bouquet': (player) => {
        setTasks({ bouquet: '1', glasses: '0', souvenirs: '0', shop: '0' })(player);
        player.planning.weddingTasks = {
            ...player.planning.weddingTasks,
            60: {
                bouquet: { collected: Array.from({ length: 8 }, (_, index) => `flower${index + 1}`), nextPickAt: 0, rewarded: false },
                glasses: { board: [['1', '2', '3'], ['4', '0', '6'], ['7', '5', '8']], nextFreeAt: 0, rewarded: false },
                souvenirs: { made: 0, job: null, rewarded: false },
            },
        };
    },
    /** The bouquet done, the souvenirs under way; the store comes after them. */
    'tasks-souvenirs': setTasks({ bouquet: '2', glasses: '2', souvenirs: '1', shop: '0' }),
    /** Every task done but the store, which is open. */
    'tasks-store': setTasks({ bouquet: '2', glasses: '2', souvenirs: '2', shop: '1' }),
};
