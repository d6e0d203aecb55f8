/*
 * Turns a text of timed commands into calls of the engine's host input functions. A registry maps
 * a verb name to two functions, one that checks the arguments and one that acts; parse() splits
 * and checks the lines and sorts the commands by tick, and apply() then walks them with a cursor,
 * running those that are due. The touch verbs build both functions from one argument reader, so a
 * line that passes the check is read the same way when it runs. Verbs of other files must be
 * registered before parse(), which refuses a name it cannot find.
 */
#include "host/InputScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "eng/host.h"

namespace tazzle {
namespace {

// check may be empty: parse() then accepts the line, and bad arguments show only when run is
// called.
struct Verb {
    InputScript::VerbFn run;
    InputScript::VerbFn check;
};

// Touch verbs: [id] x y [screen].
bool touchArgs(const std::vector<std::string>& args, bool withId, long& id, float& x, float& y, bool& screen,
               std::string& error) {
    // Works on a copy, since the trailing word is taken off before the count: "1 100 200 screen"
    // leaves three words, the same as without it.
    std::vector<std::string> a = args;
    screen = !a.empty() && a.back() == "screen";
    if (screen) a.pop_back();
    const size_t want = withId ? 3 : 2;
    if (a.size() != want) {
        error = withId ? "expected: <id> <x> <y> [screen]" : "expected: <x> <y> [screen]";
        return false;
    }
    size_t i = 0;
    id = 0;
    // Parsed as long and bounded by the largest int, because touchVerb() narrows the id to int. i
    // moves on to 1 here, so the coordinates are read from a[1] and a[2]; for a tap it stays 0.
    if (withId && (!InputScript::parseInt(a[i++], id) || id < 0 || id > std::numeric_limits<int>::max())) {
        error = "bad touch id '" + InputScript::quote(a[0]) + "'";
        return false;
    }
    if (!InputScript::parseFloat(a[i], x) || !InputScript::parseFloat(a[i + 1], y)) {
        error = "bad coordinates '" + InputScript::quote(a[i]) + " " + InputScript::quote(a[i + 1]) + "'";
        return false;
    }
    return true;
}

InputScript::VerbFn touchVerb(eng::ui::TouchPhase phase, bool apply) {
    return [phase, apply](const std::vector<std::string>& args, std::string& error) {
        long id;
        float x, y;
        bool screen;
        if (!touchArgs(args, true, id, x, y, screen, error)) return false;
        if (apply) eng::host::touch(phase, static_cast<int>(id), x, y, !screen);
        return true;
    };
}

// Sends both halves of the tap under id 0 in one call, so they reach the engine before the same
// frame; a script that needs frames between them uses down and up.
InputScript::VerbFn tapVerb(bool apply) {
    return [apply](const std::vector<std::string>& args, std::string& error) {
        long id;
        float x, y;
        bool screen;
        if (!touchArgs(args, false, id, x, y, screen, error)) return false;
        if (apply) {
            eng::host::touch(eng::ui::TouchPhase::Began, 0, x, y, !screen);
            eng::host::touch(eng::ui::TouchPhase::Ended, 0, x, y, !screen);
        }
        return true;
    };
}

InputScript::VerbFn noArgs(std::function<void()> fn) {
    return [fn](const std::vector<std::string>& args, std::string& error) {
        if (!args.empty()) {
            error = "takes no arguments";
            return false;
        }
        if (fn) fn();
        return true;
    };
}

// The length of the UTF-8 character starting at s[i] (well formed: no overlong form, no surrogate,
// at most U+10FFFF), or 0 when the byte starts none.
size_t utf8Length(const std::string& s, size_t i) {
    const auto at = [&s](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = at(i);
    if (b < 0x80) return 1;
    size_t n;
    unsigned char lo = 0x80, hi = 0xBF;   // the allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        // After E0 a second byte below A0 would make an overlong form, and after ED one above 9F
        // would make a surrogate. F0 and F4 are narrowed below in the same way, against overlong
        // forms and values past U+10FFFF.
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // A character cut off by the end of the string counts as none, so its bytes are escaped
    // singly: a final E2 82 comes out as \xe2\x82.
    if (i + n > s.size()) return 0;
    if (at(i + 1) < lo || at(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return n;
}

// Escapes the bytes of s from its start until `limit` bytes are taken; true when all were taken.
bool escapeInto(const std::string& s, size_t limit, std::string& out) {
    static const char hex[] = "0123456789abcdef";
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        const size_t n = (b < 0x20 || b == 0x7F) ? 0 : utf8Length(s, i);
        const size_t take = n == 0 ? 1 : n;
        // The limit counts bytes of the input, not of the output. With a limit of 80, a three-byte
        // character at index 78 would end at 81, so the text stops before it; an escaped byte
        // counts as one though it writes four.
        if (i + take > limit) break;
        if (n == 0) {
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 0xF];
        } else {
            out.append(s, i, n);
        }
        i += take;
    }
    return i == s.size();
}

// Built on first use, so the built-in verbs exist before anything can be added or looked up,
// whatever the order of calls.
std::map<std::string, Verb>& registry() {
    static std::map<std::string, Verb> verbs = [] {
        using eng::ui::TouchPhase;
        std::map<std::string, Verb> v;
        v["tap"] = Verb{tapVerb(true), tapVerb(false)};
        v["down"] = Verb{touchVerb(TouchPhase::Began, true), touchVerb(TouchPhase::Began, false)};
        v["move"] = Verb{touchVerb(TouchPhase::Moved, true), touchVerb(TouchPhase::Moved, false)};
        v["up"] = Verb{touchVerb(TouchPhase::Ended, true), touchVerb(TouchPhase::Ended, false)};
        v["cancel"] = Verb{touchVerb(TouchPhase::Cancelled, true), touchVerb(TouchPhase::Cancelled, false)};
        v["back"] = Verb{noArgs([] {
                             eng::host::key(eng::KeyCode::Back, true);
                             eng::host::key(eng::KeyCode::Back, false);
                         }),
                         noArgs(nullptr)};
        v["background"] = Verb{noArgs([] { eng::host::background(); }), noArgs(nullptr)};
        v["foreground"] = Verb{noArgs([] { eng::host::foreground(); }), noArgs(nullptr)};
        return v;
    }();
    return verbs;
}

}  // namespace

// A second registration under one name replaces both functions, which lets the host add its verbs
// repeatedly.
void InputScript::registerVerb(const std::string& verb, VerbFn run, VerbFn check) {
    registry()[verb] = Verb{std::move(run), std::move(check)};
}

bool InputScript::hasVerb(const std::string& verb) { return registry().count(verb) != 0; }

std::vector<std::string> InputScript::verbs() {
    std::vector<std::string> out;
    for (const auto& kv : registry()) out.push_back(kv.first);
    return out;
}

std::string InputScript::quote(const std::string& word) {
    std::string out;
    if (!escapeInto(word, kQuoteBytes, out)) out += "...";
    return out;
}

std::string InputScript::safeMessage(const std::string& message) {
    std::string out;
    if (!escapeInto(message, kMessageBytes, out)) out += "...";
    return out;
}

// strtof and strtol stop at a NUL: the number must end where the word does.
bool InputScript::parseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    // strtof reports an out-of-range number through errno but accepts "inf" and "nan" without an
    // error; isfinite refuses those. errno is cleared first because a successful call leaves an
    // older value standing. out is untouched on failure.
    if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool InputScript::parseInt(const std::string& s, long& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || end != s.c_str() + s.size()) return false;
    out = v;
    return true;
}

bool InputScript::load(const std::string& file, std::string& error) {
    // A folder must not pass for an empty script.
    struct stat st;
    // stat follows links, so a link to a plain file passes, while a pipe or device is refused
    // before open could block on it.
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = file + ": cannot read the input script";
        return false;
    }
    // Read with the system calls: a scripted run sets up no stream library either.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = file + ": cannot read the input script";
        return false;
    }
    std::string text;
    char buf[8192];
    bool failed = false;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    if (failed) {
        error = file + ": cannot read the input script";
        return false;
    }
    return parse(text, file, error);
}

bool InputScript::parse(const std::string& text, const std::string& name, std::string& error) {
    m_name = name;
    m_commands.clear();
    m_next = 0;
    // Lines end at '\n' (a last line may lack it); words are split at the C locale's white space.
    static const char* const kSpace = " \t\n\v\f\r";
    std::string line;
    int lineNo = 0;
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        line.assign(text, pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (line.find('\0') != std::string::npos) {
            error = name + ":" + std::to_string(lineNo) + ": a NUL byte in the line";
            return false;
        }
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::vector<std::string> w;
        for (size_t at = line.find_first_not_of(kSpace); at != std::string::npos;
             at = line.find_first_not_of(kSpace, at)) {
            // find_first_of gives npos when the word runs to the end of the line; min turns that
            // into the line's length, and the next search from there finds nothing and ends the
            // loop.
            const size_t stop = std::min(line.find_first_of(kSpace, at), line.size());
            w.emplace_back(line, at, stop - at);
            at = stop;
        }
        if (w.empty()) continue;
        const std::string where = name + ":" + std::to_string(lineNo) + ": ";
        long frame = 0;
        if (!parseInt(w[0], frame) || frame < 1) {
            error = where + "expected a frame number >= 1 at the start of the line, got '" + quote(w[0]) + "'";
            return false;
        }
        if (w.size() < 2) {
            error = where + "missing a command after the frame number";
            return false;
        }
        auto it = registry().find(w[1]);
        if (it == registry().end()) {
            error = where + "unknown command '" + quote(w[1]) + "'";
            return false;
        }
        std::vector<std::string> args(w.begin() + 2, w.end());
        if (it->second.check) {
            std::string why;
            if (!it->second.check(args, why)) {
                error = where + w[1] + ": " + safeMessage(why);
                return false;
            }
        }
        m_commands.push_back(Command{frame, w[1], std::move(args), lineNo});
    }
    // Stable, so commands of one tick keep their file order: ticks 30, 10, 30 become 10, then the
    // first 30, then the second. apply() relies on the ascending order to stop at the first later
    // tick.
    std::stable_sort(m_commands.begin(), m_commands.end(),
                     [](const Command& a, const Command& b) { return a.frame < b.frame; });
    return true;
}

bool InputScript::apply(long frame, std::string& error) {
    // With ticks 5, 8 and 12 waiting, a call with 10 runs the first two and leaves the cursor on
    // 12, so ticks passed over are caught up.
    while (m_next < m_commands.size() && m_commands[m_next].frame <= frame) {
        // The cursor moves before the command runs, so one that fails is not tried again by a
        // later call.
        const Command& c = m_commands[m_next++];
        auto it = registry().find(c.verb);
        std::string why;
        if (it == registry().end()) {
            error = m_name + ":" + std::to_string(c.line) + ": unknown command '" + quote(c.verb) + "'";
            return false;
        }
        if (!it->second.run(c.args, why)) {
            error = m_name + ":" + std::to_string(c.line) + ": " + c.verb + ": " + safeMessage(why);
            return false;
        }
    }
    return true;
}

}  // namespace tazzle
