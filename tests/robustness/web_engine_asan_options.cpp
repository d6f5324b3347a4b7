// Linked, in the sanitized build only, into the processes that run the real web engine: the
// program and the two tests that start it (see the root CMakeLists.txt). Chromium inside
// QtWebEngineCore frees some of its own objects with a sized delete of another size, which ASan
// reports as new-delete-type-mismatch; that one check is off in these processes, every other
// check stays on. ASAN_OPTIONS from the environment still applies on top of this.
extern "C" __attribute__((visibility("default"), used, no_sanitize("address", "undefined"))) const char*
__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
