/*
 * Records a trail of world positions behind a moving node. Each advance first ages and drops old
 * points, then adds the current position if it is far enough from the newest one.
 */
#include "eng/Streak.h"

#include "eng/Files.h"
#include "eng/Log.h"
#include "eng/LogOnce.h"
#include "eng/Texture.h"
#include "eng/TextureCache.h"

namespace eng {

Streak* Streak::create(float fade, float minSeg, float stroke, const Color3B& color, const std::string& texture) {
    Texture* tex = TextureCache::shared()->add(texture, false);
    if (!tex) {
        // An empty path means the file was not found; otherwise it exists but could not be used,
        // and is logged as damaged.
        if (Files::shared()->fullPath(texture).empty())
            LogOnce::line("streak", texture, "Streak: texture \"%s\" not found", texture.c_str());
        else
            LogOnce::damaged("Streak: texture", texture, "not a PNG or JPEG header");
        return nullptr;
    }
    Streak* s = new (std::nothrow) Streak();
    if (!s || !s->init()) {
        delete s;
        return nullptr;
    }
    s->m_fade = fade;
    s->m_minSeg = minSeg;
    s->m_stroke = stroke;
    s->m_texture = tex;
    // This reference is given back in the destructor.
    tex->retain();
    s->setColor(color);
    s->m_points.reserve(64);
    s->setAdvanceEnabled(true);
    s->autorelease();
    return s;
}

Streak::~Streak() {
    if (m_texture) m_texture->release();
}

void Streak::reset() { m_points.clear(); }

void Streak::advance(float dt) {
    size_t keep = 0;
    for (size_t i = 0; i < m_points.size(); ++i) {
        Point p = m_points[i];
        p.age += dt;
        // A small tolerance so that a point does not expire a frame early through rounding.
        if (p.age > m_fade + 1e-5f) continue;
        // Survivors slide forward in order, so the newest stays at the back for the distance test
        // below.
        m_points[keep++] = p;
    }
    m_points.resize(keep);
    const Vec2 world = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    // With m_minSeg 4 and the last point at x = 10, x = 13 adds nothing and x = 14 adds a point.
    // An empty list gets one even when the node stands still.
    if (m_points.empty() || m_points.back().world.distance(world) >= m_minSeg)
        m_points.push_back(Point{world, 0});
}

}  // namespace eng
