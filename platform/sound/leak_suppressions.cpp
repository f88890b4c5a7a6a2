// Built into sanitized builds only. Qt's shared sample cache lets go of the network request, file and
// access manager of its last load in its own thread, which can still be doing so when the process ends;
// LeakSanitizer then reports them (and all they hold) as leaked. They are Qt's, made once per load by the
// cache, and never ours: the leak checker leaves them out, and with them whatever only they hold.

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:QSampleCache\n"
           "leak:QSample::\n"
           "leak:QNetworkAccessManager\n";
}
