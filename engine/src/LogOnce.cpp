/*
 * Logs a message the first time a kind and name occur together and reports whether it did. The
 * pairs already seen are kept in a set, which forget or a reset at level All empties so that
 * messages can appear again.
 */
#include "eng/LogOnce.h"

#include <cstdarg>
#include <cstdio>
#include <unordered_set>

#include "eng/Log.h"
#include "eng/Reset.h"

namespace eng {

namespace {

void forgetNames(ResetLevel level) {
    if (level == ResetLevel::All) LogOnce::forget();
}

std::unordered_set<std::string>& seen() {
    static std::unordered_set<std::string>* names = [] {
        addResetHook(&forgetNames);
        return new std::unordered_set<std::string>();   // never destroyed, like the other registries
    }();
    return *names;
}

bool firstTime(const char* kind, const std::string& name) {
    std::string key(kind);
    // The zero byte separates the parts; without it "ab" with "c" and "a" with "bc" would give the
    // same key.
    key.push_back('\0');
    key += name;
    return seen().insert(std::move(key)).second;
}

}  // namespace

bool LogOnce::line(const char* kind, const std::string& name, const char* fmt, ...) {
    if (!firstTime(kind, name)) return false;
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    // Passed as an argument, so a percent sign in a name is not read as a format directive.
    log("%s", buf);
    return true;
}

bool LogOnce::damaged(const char* prefix, const std::string& name, const std::string& reason) {
    return line(prefix, name, "%s: \"%s\" is damaged: %s", prefix, name.c_str(), reason.c_str());
}

// Shares its key with damaged: for one prefix and name, whichever is reported first silences the
// other.
bool LogOnce::notFound(const char* prefix, const std::string& name) {
    return line(prefix, name, "%s: \"%s\" not found", prefix, name.c_str());
}

void LogOnce::forget() { seen().clear(); }

}  // namespace eng
