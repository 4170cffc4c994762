// How a build under the thread sanitizer reports (tools/build --tsan, docs/platform.md).
#if __has_feature(thread_sanitizer)

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {

/// The first race ends the process, so that the driver fails the run on the line that caused it. Older accesses keep
/// more of their stacks, which a race with a long-lived cache needs to be told.
const char* __tsan_default_options() {
    return "halt_on_error=1 history_size=4 second_deadlock_stack=1";
}

/// Two kinds of system library hand work between their threads through atomics and futexes of their own, which the
/// sanitizer does not see, so the locks and blocks that they alone make, take and free look unordered.
/// - The graphics driver's software renderer, with the compiler library that builds its shaders. One report had it
///   destroy on the main thread, inside the buffer swap, a lock that it had made at the window's creation and that its
///   own thread had just taken. With the renderer alone left out, the compiler's locks were seen taken but not all
///   let go, and once it seemed to hold 64 at a time the sanitizer failed a check of its own and hung, in a shader
///   compiled for a picture that had come back after resting.
/// - The Secret Service's client, libsecret, with GLib, GIO and GObject below it. Reports had GLib's thread pool free
///   a buffer that GLib had grown on the main thread, in a password lookup; GIO's bus thread send a message that
///   another of GLib's threads had just written; GObject lock a mutex that GLib had made in a block freed and taken
///   again. They lock and unlock each other's mutexes, so all four are left out.
/// - The unwinder of C++ exceptions, libgcc_s, keeps a lock over the code that it knows, which the shader compiler
///   takes too when it adds a shader's code. One report had a picture worker's exception, for a picture that failed to
///   decode, take that lock while, as far as the sanitizer knew, the main thread still held it from adding a shader
///   for a shot: a lock taken twice, inside the unwinder alone.
/// `called_from_lib` leaves out only what these libraries' own code does; every access of ours, also to what we
/// share with them, is still checked.
const char* __tsan_default_suppressions() {
    return "called_from_lib:swrast_dri.so\n"
           "called_from_lib:libgallium\n"
           "called_from_lib:libLLVM\n"
           "called_from_lib:libgcc_s.so\n"
           "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:libgio-2.0.so\n"
           "called_from_lib:libgobject-2.0.so\n"
           "called_from_lib:libsecret-1.so\n";
}

/// The sanitizer ends the process when a library that it leaves out is unloaded, as the graphics driver is at the end.
int dlclose(void*) noexcept {
    return 0;
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

#endif
