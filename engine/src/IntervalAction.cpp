#include "eng/IntervalAction.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_first = true;
    m_done = false;
}

double IntervalAction::seconds(double d) {
    const float f = static_cast<float>(d);
    if (!std::isfinite(d) || static_cast<double>(f) != d) return d;
    char buf[32];
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, d);
        if (std::strtof(buf, nullptr) == f) return std::strtod(buf, nullptr);
    }
    return d;
}

double IntervalAction::overshoot() const { return std::max(0.0, m_elapsed - std::max(0.0, m_duration)); }

void IntervalAction::step(double dt) {
    if (m_done || !target()) return;
    if (m_first) {
        m_first = false;
        begin();
        if (!target()) return;
    }
    m_elapsed += dt;
    double t;
    if (m_duration <= 0 || m_elapsed >= m_duration - kEpsilon) {
        m_done = true;
        t = 1;
    } else {
        t = std::min(1.0, m_elapsed / m_duration);
    }
    update(t);
}

}  // namespace eng
