export const fresh = () => ({ allowedVersions: [] });

export const presets = {
    outdated: (player) => (player.allowedVersions = ['999.0.0']),
};
