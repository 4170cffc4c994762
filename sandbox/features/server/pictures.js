const FRAMES = 8;

const sparkle = (turn) => `<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="-64 -64 128 128">
    <path d="M0-56Q6-6 56 0Q6 6 0 56Q-6 6-56 0Q-6-6 0-56Z" fill="#F7C948"
          transform="rotate(${90 * turn}) scale(${0.8 + 0.2 * Math.cos(2 * Math.PI * turn)})"/>
</svg>`;

export default {
    'img/layout/sparkle': () => ({
        frames: Array.from({ length: FRAMES }, (_, frame) => sparkle(frame / FRAMES)),
        frameSeconds: 0.1,
    }),
};
