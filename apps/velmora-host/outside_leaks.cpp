// In a build under the leak checker: the memory the session bus client
// (libdbus, loaded by Qt's platform plugin on a real display) keeps to the
// end is not this program's, and would turn every normal close's exit code
// into a failure. Only that library is passed over; every leak of our own is
// still reported.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_LEAK_CHECKED 1
#endif
#endif
#if !defined(VELMORA_LEAK_CHECKED) && defined(__SANITIZE_ADDRESS__)
#define VELMORA_LEAK_CHECKED 1
#endif

#ifdef VELMORA_LEAK_CHECKED
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// Passed over without a table of it on every exit.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
