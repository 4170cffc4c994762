// The numbers that the server writes for a member's role in her club and for a connection between two players.

export const [PRESIDENT, VICE, MEMBER, GUEST] = [1, 2, 3, 4];

/** The names that the client keeps for the roles, by number. */
export const ROLE_NAMES = { [PRESIDENT]: 'President', [VICE]: 'VicePresident', [MEMBER]: 'Member', [GUEST]: 'Guest' };

export const [FRIEND, OPPONENT, IGNORE] = [0, 1, 2];
