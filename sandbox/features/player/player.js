export const fresh = () => ({
    id: 1001,
    ladyId: 2001,
    token: 'sandbox-token',
    account: null,
    name: '',
    level: 1,
    dollars: 500,
    emeralds: 5,
    diamonds: 10,
});

export const veteran = () => ({
    account: { username: 'vivienne', password: 'sandbox' },
    name: 'Vivienne',
    level: 25,
    dollars: 48250,
    emeralds: 320,
    diamonds: 1450,
});

/** What a device holds once its owner has signed in. */
export const device = ({ account }) =>
    account && {
        preferences: { SessionCount: 12, server: 'int', lang: 'en', tutorial_ab_test: 1 },
        credentials: account,
    };

export const presets = {
    broke: (player) => Object.assign(player, { dollars: 0, emeralds: 0, diamonds: 0 }),
    level1: (player) => (player.level = 1),
};
