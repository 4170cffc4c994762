export const fresh = () => ({ isGuest: false, isOnNewDevice: false, servers: ['int'], agreementsToAsk: [] });

/** What a device holds once its owner has signed in. */
export function device({ account, isOnNewDevice, lang }) {
    if (!account || isOnNewDevice) return undefined;
    return {
        preferences: { SessionCount: 12, server: 'int', lang, tutorial_ab_test: 1, isFirstGameRunConsentShown: 1 },
        credentials: account,
    };
}

export const stats = (player) => ({ is_guest: player.isGuest ? '1' : '0' });

export const presets = {
    accountElsewhere: (player) =>
        Object.assign(player, {
            account: { username: 'vivienne', password: 'sandbox' },
            name: 'Vivienne',
            isOnNewDevice: true,
        }),
    guest: (player) => (player.isGuest = true),
    traveller: (player) => (player.servers = ['int', 'bg', 'es', 'staging']),
    newAgreements: (player) => (player.agreementsToAsk = [1, 2, 4, 8]),
    newsletterOffer: (player) => (player.agreementsToAsk = [4]),
};
