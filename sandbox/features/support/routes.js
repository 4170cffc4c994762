import { ok } from '#sandbox';

export default {
    'services/feedback/urls': () =>
        ok({ feedback: 'https://example.com/feedback', payment: 'https://example.com/payment-help' }),
};
