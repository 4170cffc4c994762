import { flatPath } from '#art/figures/index.js';
import { address } from '#sandbox';

const NO_AVATAR = 'img/layout/ld-avatar.png';

/** Until she uploads a picture, her avatar is her lady's portrait. */
export const stats = ({ avatar, lady }) =>
    avatar === NO_AVATAR ? { avatar: address.picture(flatPath(lady, 'head')) } : {};
