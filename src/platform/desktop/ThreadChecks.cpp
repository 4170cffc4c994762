// How a build under the thread sanitizer reports (tools/build --tsan, docs/platform.md).
#if __has_feature(thread_sanitizer)

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {

/// The first race ends the process, so that the driver fails the run on the line that caused it. Older accesses keep
/// more of their stacks, which a race with a long-lived cache needs to be told.
const char* __tsan_default_options() {
    return "halt_on_error=1 history_size=4 second_deadlock_stack=1";
}

/// Two system libraries hand work between their threads through atomics and futexes of their own, which the
/// sanitizer does not see, so the locks and blocks that they alone make, take and free look unordered:
/// - the graphics driver's software renderer: one report had it destroy on the main thread, inside the buffer swap, a
///   lock that it had made at the window's creation and that its own thread had just taken;
/// - GLib, under the Secret Service's client: one report had its thread pool free a buffer that GLib itself had grown
///   on the main thread, inside a password lookup.
/// `called_from_lib` leaves out only what these libraries' own code does; every access of ours, also to what we
/// share with them, is still checked.
const char* __tsan_default_suppressions() {
    return "called_from_lib:swrast_dri.so\n"
           "called_from_lib:libgallium\n"
           "called_from_lib:libglib-2.0.so\n";
}

/// The sanitizer ends the process when a library that it leaves out is unloaded, as the graphics driver is at the end.
int dlclose(void*) noexcept {
    return 0;
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

#endif
