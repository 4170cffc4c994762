export const fresh = () => ({ email: '', about: '', wantsNews: false, renames: 0, uploadedAvatar: null });

export const veteran = () => ({ email: 'vivienne@example.com', about: 'Silk, champagne and a good pair of heels.' });

export const stats = ({ email }) => ({ email });
