// How a build under the thread sanitizer reports (tools/build --tsan, docs/platform.md).
#if __has_feature(thread_sanitizer)

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {

/// The first race ends the process, so that the driver fails the run on the line that caused it. Older accesses keep
/// more of their stacks, which a race with a long-lived cache needs to be told.
const char* __tsan_default_options() {
    return "halt_on_error=1 history_size=4 second_deadlock_stack=1";
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

#endif
