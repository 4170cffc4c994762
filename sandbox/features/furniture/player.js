export const fresh = () => ({ furniture: [] });
