import * as teleport from './teleport.js';

export const fresh = () => ({ eventTeleport: teleport.fresh() });
export const presets = teleport.presets;
