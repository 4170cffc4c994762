/**
 * A line of `mallCart` is `{ store, id, color, collectionId }`, and one of `petCart` is `{ petId, id, color }`.
 * `unlockedLevels` holds, by store, the level whose items she paid to have early.
 */
export const fresh = () => ({ mallCart: [], petCart: [], petInStore: 0, unlockedLevels: {}, unlockedCollections: [] });
