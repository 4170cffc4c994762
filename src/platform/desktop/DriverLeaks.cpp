// Graphics drivers and D-Bus keep memory until the process ends, which a sanitized build would report as our leaks.
#if __has_feature(address_sanitizer)

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {

/// Libraries stay loaded, so that what they hold stays reachable and can be told by their names.
int dlclose(void*) noexcept {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libgallium\nleak:libEGL_mesa\nleak:libdbus-1\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

#endif
