/*
 * Formats messages, stores them in memory and passes them on to an optional sink and, when an
 * environment variable is set, to stderr. Plain lines and lines with a priority and tag go into
 * separate lists, both trimmed before an append so that they stay bounded.
 */
#include "eng/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {

constexpr size_t kMaxLines = 100000;

std::vector<std::string>& lines() {
    static std::vector<std::string> v;
    return v;
}
std::vector<AndroidLine>& alines() {
    static std::vector<AndroidLine> v;
    return v;
}
std::function<void(const std::string&)>& sink() {
    static std::function<void(const std::string&)> s;
    return s;
}

std::string vformat(const char* fmt, va_list ap) {
    char buf[1024];
    va_list copy;
    // Formatting uses up a va_list, so the first pass works on a copy and ap is still fresh for a
    // second pass.
    va_copy(copy, ap);
    int n = std::vsnprintf(buf, sizeof buf, fmt, copy);
    va_end(copy);
    if (n < 0) return std::string();
    if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
    // n leaves out the terminator that vsnprintf writes: 2000 characters need 2001 bytes, and the
    // resize drops the extra one.
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(&out[0], out.size(), fmt, ap);
    out.resize(static_cast<size_t>(n));
    return out;
}

template <class V>
void trim(V& v) {
    // Drops the older half in one go, 50000 of 100000 lines, so the costly erase at the front is
    // rare.
    if (v.size() >= kMaxLines) v.erase(v.begin(), v.begin() + static_cast<long>(kMaxLines / 2));
}

void emit(const std::string& text) {
    static const bool toStderr = std::getenv("ENG_LOG_STDERR") != nullptr;
    if (toStderr) std::fprintf(stderr, "%s\n", text.c_str());
    if (sink()) sink()(text);
}

}  // namespace

void log(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = vformat(fmt, ap);
    va_end(ap);
    trim(lines());
    // Stored before emit, so a sink that reads logLines finds the line there.
    lines().push_back(text);
    emit(text);
}

const std::vector<std::string>& logLines() { return lines(); }
void clearLog() { lines().clear(); }

void androidLog(int prio, const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = vformat(fmt, ap);
    va_end(ap);
    trim(alines());
    alines().push_back(AndroidLine{prio, tag ? tag : "", text});
    emit(std::string(tag ? tag : "") + ": " + text);
}

const std::vector<AndroidLine>& androidLines() { return alines(); }
void clearAndroidLog() { alines().clear(); }

void setLogSink(std::function<void(const std::string&)> s) { sink() = std::move(s); }

}  // namespace eng
