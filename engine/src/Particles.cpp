/*
 * Tracks the playing time of a particle effect, not its single particles: a duration, the time
 * elapsed and an active flag. create() takes the duration from a descriptor file through
 * durationOf(), which parses a resource file once and keeps the number, while createWithDuration()
 * takes it from the caller. advance() adds up time until the duration is reached and then, with
 * auto-removal on, takes the node out of its parent. restart() sets the count back to zero and
 * makes it active again.
 */
#include "eng/Particles.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FrameTime.h"
#include "eng/Files.h"
#include "ParsedFiles.h"
#include "eng/Log.h"
#include "eng/LogOnce.h"

namespace eng {

Particles::Particles() { setAnchorPoint(Vec2{0.5f, 0.5f}); }

// Turns a float into the double its decimal form stands for: 0.1f widened directly is about
// 0.1000000015, but printed with seven digits it is "0.1" and reads back as 0.1.
double Particles::decimalDuration(float d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(d));
    return std::strtod(buf, nullptr);
}

namespace {

// A plain scanner (no regular expression: those recurse per character on long inputs).
struct Scan {
    const std::string& t;
    // Must not pass t.size(), because compare() throws on a start beyond the end; word() moves on
    // only after a full match.
    size_t i;
    void spaces() {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r' || t[i] == '\v' || t[i] == '\f'))
            ++i;
    }
    bool word(const char* w) {
        const size_t n = std::strlen(w);
        if (t.compare(i, n, w) != 0) return false;
        i += n;
        return true;
    }
};

bool isNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

}  // namespace

bool Particles::parseDuration(const std::string& text, double& duration) {
    // The first "<key>duration</key>" (white space allowed inside the tags' gaps) followed by
    // <real>v</real> or <integer>v</integer>; a value closed by the other tag makes the file
    // unreadable.
    for (size_t at = text.find("<key>"); at != std::string::npos; at = text.find("<key>", at + 1)) {
        Scan s{text, at + 5};
        s.spaces();
        if (!s.word("duration")) continue;
        s.spaces();
        if (!s.word("</key>")) continue;
        s.spaces();
        bool real = s.word("<real>");
        if (!real && !s.word("<integer>")) continue;
        s.spaces();
        const size_t start = s.i;
        while (s.i < text.size() && isNumberChar(text[s.i])) ++s.i;
        if (s.i == start) continue;
        const std::string num = text.substr(start, s.i - start);
        s.spaces();
        const bool closeReal = s.word("</real>");
        // With no closing tag at all the search goes on to the next key; only a closing tag of the
        // other type ends it.
        if (!closeReal && !s.word("</integer>")) continue;
        if (closeReal != real) return false;
        char* end = nullptr;
        const double v = std::strtod(num.c_str(), &end);
        // strtod must use up the whole text: "1.5" passes, while "1-2" stops at the minus and
        // fails.
        if (end == num.c_str() || *end != '\0') return false;
        duration = v;
        return true;
    }
    return false;
}

namespace {

// A descriptor's duration, read once per resource file; null when the file is unusable (logged
// once per name).
std::shared_ptr<const double> durationOf(const std::string& plist) {
    Files* files = Files::shared();
    const std::string& path = files->resolve(plist);
    if (path.empty()) {
        LogOnce::line("particles", plist, "Particles: \"%s\" is missing or has no duration", plist.c_str());
        return nullptr;
    }
    auto& kept = ParsedFiles<double>::shared();
    if (auto d = kept.find(path)) return d;
    const std::shared_ptr<const std::string> text = files->text(path, false);
    double duration = 0;
    if (!text || !Particles::parseDuration(*text, duration)) {
        LogOnce::damaged("Particles", plist, text ? "no duration" : "empty or unreadable");
        return nullptr;
    }
    auto d = std::make_shared<const double>(duration);
    if (files->isResource(path)) kept.keep(path, d);
    return d;
}

}  // namespace

Particles* Particles::create(const std::string& plist) {
    const std::shared_ptr<const double> kept = durationOf(plist);
    if (!kept) return nullptr;
    const double duration = *kept;
    Particles* p = createWithDuration(static_cast<float>(duration));
    if (p) {
        p->m_file = plist;
        // Replaces the seven-digit value with the full one from the file: 1.23456789 would
        // otherwise stay 1.234568.
        p->m_duration = duration;
    }
    return p;
}

Particles* Particles::createWithDuration(float duration) {
    Particles* p = new (std::nothrow) Particles();
    if (!p || !p->init()) {
        delete p;
        return nullptr;
    }
    p->m_duration = decimalDuration(duration);
    p->setAdvanceEnabled(true);
    p->autorelease();
    return p;
}

void Particles::stopEmitting() { m_active = false; }

void Particles::restart() {
    m_elapsed = 0;
    m_active = true;
    ++m_restarts;
}

void Particles::advance(float dt) {
    if (m_active) {
        m_elapsed += preciseDt(dt);
        // A negative duration never runs out. The 1e-9 slack lets steps that add up to just under
        // the duration still end on time.
        if (m_duration >= 0 && m_elapsed >= m_duration - 1e-9) m_active = false;
    }
    // Also applies after stopEmitting(), so such a node goes at its next advance. No member is
    // touched afterwards, as removal may free the node.
    if (!m_active && m_autoRemove && getParent()) removeFromParent();
}

}  // namespace eng
