export const fresh = () => ({ gallery: { photos: [], photoSlots: 6 } });

export const presets = {
    galleryFull: ({ gallery }) => (gallery.photoSlots = gallery.photos.length),
};
