import { address, clock, languageFiles, ok } from '#sandbox';

export const beforeSignIn = {
    'game/get/assets/info': (player, fields) => ({
        version: fields.text('gameserver', '') || 'int',
        allowed_versions: player.allowedVersions,
        country_code: 'GB',
        default_lang: 'en',
        server_time: String(clock.now()),
        cache_version: '1',
        translations_manifest_version: languageFiles.version(),
        server_url: address.api,
        assets_url: address.assets,
        images_path: address.picture('photos'),
        chat_url: address.chat,
        graphQL_url: address.graphQL,
        gate_url: `${address.origin}/`,
        game_url: `${address.origin}/`,
        social_facebook_page: address.page('facebook'),
        social_instagram: address.page('instagram'),
        social_youtube: address.page('youtube'),
        social_pinterest: address.page('pinterest'),
        social_twitter: address.page('twitter'),
        social_blog_page: address.page('blog'),
        forum_link: address.page('forum'),
        help_link: address.page('help'),
        tos_link: address.page('terms'),
        pp_link: address.page('privacy'),
        link_account_android: 'true',
        logging_network_errors: 'false',
        logging_cache_errors: 'false',
        enabled_etag_cache: 'true',
        enabled_etag_profiling: 'false',
        ar_redirect: 'false',
    }),
};

export default {
    'socket/get/connectiondata': (player) =>
        ok({
            data: {
                serverAddress: address.origin,
                userRoom: `user-${player.id}`,
                globalRoom: 'global',
                ladyId: String(player.ladyId),
                token: 'socket-token',
            },
        }),
};
