// The layer's log: printf-style lines kept in memory so tests can assert on them, a copy on stderr
// when ENG_LOG_STDERR is set, and an optional sink (the host prints lines as they come).
// The log belongs to the main thread; code on other threads posts to the director before logging.
// The in-memory capture keeps the newest 100 000 lines of each kind.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
const std::vector<std::string>& logLines();
void clearLog();

// Android log stand-in: priority 3 debug ... 6 error, a tag and the formatted text.
struct AndroidLine {
    int prio;
    std::string tag;
    std::string text;
};
void androidLog(int prio, const char* tag, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
const std::vector<AndroidLine>& androidLines();
void clearAndroidLog();

// Called with every line as it is logged ("tag: text" for Android lines); empty to remove.
void setLogSink(std::function<void(const std::string&)> sink);

}  // namespace eng
