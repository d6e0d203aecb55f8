// "Log once per name": the readers of resource files name a file they cannot find or refuse in
// one line, however often it is asked for again (a figure asked for every frame, a picture on
// every button). The first call for a (kind, name) pair logs the line; later calls with the same
// pair log nothing and return false. The names are forgotten when the log is cleared for good
// (host::resetAll, ResetLevel::All).
//
//     LogOnce::line("particles", file, "Particles: \"%s\" not found", file.c_str());
//
// Line forms used by the readers: a missing file ends with `"<name>" not found` (or the older
// `"<name>" is missing`), a damaged or refused one reads `"<name>" is damaged: <reason>`.
#pragma once
#include <string>

namespace eng {

class LogOnce {
public:
    // Logs the formatted line the first time (kind, name) is met; true when it logged.
    static bool line(const char* kind, const std::string& name, const char* fmt, ...)
        __attribute__((format(printf, 3, 4)));
    // `"<name>" is damaged: <reason>` with the reader's prefix, once per (prefix, name).
    static bool damaged(const char* prefix, const std::string& name, const std::string& reason);
    // `"<name>" not found` with the reader's prefix, once per (prefix, name).
    static bool notFound(const char* prefix, const std::string& name);
    static void forget();
};

}  // namespace eng
