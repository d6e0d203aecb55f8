#include "eng/Particles.h"

#include <cstdio>
#include <cstdlib>
#include <regex>

#include "FrameTime.h"
#include "eng/Files.h"
#include "eng/Log.h"

namespace eng {

Particles::Particles() { setAnchorPoint(Vec2{0.5f, 0.5f}); }

double Particles::decimalDuration(float d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(d));
    return std::strtod(buf, nullptr);
}

bool Particles::parseDuration(const std::string& text, double& duration) {
    // <key>duration</key> followed (after white space) by <real>v</real> or <integer>v</integer>.
    static const std::regex re(
        R"(<key>\s*duration\s*</key>\s*<(real|integer)>\s*([-+0-9.eE]+)\s*</(real|integer)>)");
    std::smatch m;
    if (!std::regex_search(text, m, re) || m[1] != m[3]) return false;
    const std::string num = m[2];
    char* end = nullptr;
    const double v = std::strtod(num.c_str(), &end);
    if (end == num.c_str() || *end != '\0') return false;
    duration = v;
    return true;
}

Particles* Particles::create(const std::string& plist) {
    const std::string path = Files::shared()->fullPath(plist);
    double duration = 0;
    if (path.empty() || !parseDuration(Files::shared()->readText(path), duration)) {
        log("Particles: \"%s\" is missing or has no duration", plist.c_str());
        return nullptr;
    }
    Particles* p = createWithDuration(static_cast<float>(duration));
    if (p) {
        p->m_file = plist;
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
        if (m_duration >= 0 && m_elapsed >= m_duration - 1e-9) m_active = false;
    }
    if (!m_active && m_autoRemove && getParent()) removeFromParent();
}

}  // namespace eng
