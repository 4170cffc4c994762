/** `videos` holds `{ count, watchedAt }` for each kind that she has watched. */
export const fresh = () => ({ videos: {}, videoSalts: [], hasAnsweredAdsConsent: false });
export const veteran = () => ({ hasAnsweredAdsConsent: true });

export const device = (player) => ({ preferences: { isFirstAdConsentShown: Number(player.hasAnsweredAdsConsent) } });

export const presets = { newToVideos: (player) => (player.hasAnsweredAdsConsent = false) };
