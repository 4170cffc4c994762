// The mailbox's own pictures: the game's face on its notices, the announcements, a won offer and the party card.

const svg = (width, height, body) =>
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">${body}</svg>`;

const gradient = (id, from, to, angle = 90) =>
    `<defs><linearGradient id="${id}" gradientTransform="rotate(${angle} .5 .5)"><stop offset="0" stop-color="${from}"/><stop offset="1" stop-color="${to}"/></linearGradient></defs>`;

const sparkles = (count, width, height, colour) =>
    Array.from({ length: count }, (_, index) => {
        const x = ((index * 97) % width) + 12;
        const y = ((index * 61) % height) + 12;
        const r = 2 + (index % 4);
        return `<circle cx="${x}" cy="${y}" r="${r}" fill="${colour}" opacity="${0.4 + (index % 3) * 0.2}"/>`;
    }).join('');

/** A crowned V on a rose ground: the game speaking. */
const crest = () =>
    svg(256, 256, `${gradient('g', '#BC0C78', '#F06FA8', 135)}<rect width="256" height="256" fill="url(#g)"/>
        <path d="M78 80 L128 190 L178 80" fill="none" stroke="#FFF4D6" stroke-width="22" stroke-linejoin="round" stroke-linecap="round"/>
        <path d="M92 58 l18 16 l18 -26 l18 26 l18 -16 l-8 30 h-56z" fill="#F5C451"/>`);

const gala = () =>
    svg(1024, 512, `${gradient('g', '#1B0B3A', '#6A1B6E')}<rect width="1024" height="512" fill="url(#g)"/>
        ${sparkles(60, 1000, 490, '#FFF4D6')}
        <path d="M312 512 C340 330 420 250 512 240 C604 250 684 330 712 512z" fill="#F5C451" opacity=".25"/>
        <path d="M432 512 L470 300 Q512 230 554 300 L592 512z" fill="#C0C8FF"/>
        <circle cx="512" cy="228" r="34" fill="#F2C9A8"/>
        <path d="M470 212 q42 -60 84 0 q-42 -24 -84 0z" fill="#3B2314"/>
        <path d="M484 188 l12 -22 l16 18 l16 -18 l12 22z" fill="#F5C451"/>
        <text x="512" y="96" font-family="serif" font-size="64" fill="#FFF4D6" text-anchor="middle">Winter Gala</text>`);

const riviera = () =>
    svg(1024, 512, `${gradient('g', '#7FD3F7', '#FFE3B3')}<rect width="1024" height="512" fill="url(#g)"/>
        <circle cx="820" cy="120" r="70" fill="#FFD36B"/>
        <rect y="340" width="1024" height="172" fill="#2E86C1"/>
        <path d="M0 340 Q256 310 512 340 T1024 340 V360 H0z" fill="#FFFFFF" opacity=".5"/>
        <ellipse cx="300" cy="300" rx="150" ry="36" fill="#E8C07A"/>
        <ellipse cx="300" cy="282" rx="70" ry="40" fill="#E8C07A"/>
        <rect x="230" y="290" width="140" height="14" fill="#BC0C78"/>`);

const offer = () =>
    svg(640, 320, `${gradient('g', '#F5C451', '#F07A3A', 120)}<rect width="640" height="320" rx="32" fill="url(#g)"/>
        ${sparkles(24, 610, 300, '#FFFFFF')}
        <circle cx="320" cy="160" r="90" fill="#FFF4D6" opacity=".85"/>
        <text x="320" y="176" font-family="serif" font-size="48" fill="#BC0C78" text-anchor="middle">Golden Hour</text>`);

const invitationBackground = () =>
    svg(768, 512, `${gradient('g', '#FCE4EC', '#F8BBD0', 160)}<rect width="768" height="512" fill="url(#g)"/>
        ${sparkles(40, 740, 480, '#BC0C78')}
        <path d="M384 120 c-40 -60 -140 -20 -100 60 c24 48 100 90 100 90 s76 -42 100 -90 c40 -80 -60 -120 -100 -60z" fill="#F06FA8" opacity=".35"/>
        <rect x="24" y="24" width="720" height="464" rx="28" fill="none" stroke="#F5C451" stroke-width="6"/>`);

export default {
    'img/mail/avatars/velmora': crest,
    'img/mail/announcements/gala': gala,
    'img/mail/announcements/riviera': riviera,
    'img/mail/offers/golden-hour': offer,
    'img/mail/invitations/background': invitationBackground,
};
