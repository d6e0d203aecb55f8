/*
 * Carries out a redraw as begin(), then next() for each icon, then end(). In each kind, used
 * counts up from 0 through the icons already on the map, and end() removes those between used and
 * shown. m_shown must stay the sum of all shown counts, because begin() compares it with the map's
 * child count.
 */
#include "arena/snake/G_MapIconPool.h"

#include "eng/Sprite.h"

namespace Y_Arcade {

G_MapIconPool::~G_MapIconPool() {
    for (Kind& k : m_kinds)
        for (eng::Sprite* s : k.icons) s->release();
}

int G_MapIconPool::addKind(const std::string& image, int z) {
    Kind k;
    k.image = image;
    k.z = z;
    m_kinds.push_back(std::move(k));
    return static_cast<int>(m_kinds.size()) - 1;
}

void G_MapIconPool::begin(eng::Node* map) {
    bool intact = map == m_map && static_cast<size_t>(map->getChildrenCount()) == m_shown;
    for (const Kind& k : m_kinds)
        for (size_t i = 0; intact && i < k.shown; ++i) intact = k.icons[i]->getParent() == map;
    if (!intact) {
        for (Kind& k : m_kinds) {
            for (size_t i = 0; i < k.shown; ++i) k.icons[i]->removeFromParent();
            k.shown = 0;
        }
        map->removeAllChildren();
        m_map = map;
        m_shown = 0;
    }
    for (Kind& k : m_kinds) {
        k.used = 0;
        k.failed = false;
    }
}

eng::Sprite* G_MapIconPool::next(int kind) {
    Kind& k = m_kinds[static_cast<size_t>(kind)];
    // With three icons left from the last redraw, three calls end here without touching the map;
    // the fourth adds one.
    if (k.used < k.shown) return k.icons[k.used++];
    if (k.used == k.icons.size()) {
        if (k.failed) return nullptr;
        eng::Sprite* s = eng::Sprite::create(k.image);
        if (!s) {
            k.failed = true;
            return nullptr;
        }
        // Keeps the sprite alive after end() takes it off the map, ready for reuse.
        s->retain();
        k.icons.push_back(s);
    }
    eng::Sprite* s = k.icons[k.used++];
    m_map->addChild(s, k.z);
    k.shown = k.used;
    ++m_shown;
    return s;
}

void G_MapIconPool::end() {
    for (Kind& k : m_kinds) {
        while (k.shown > k.used) {
            k.icons[--k.shown]->removeFromParent();
            --m_shown;
        }
    }
}

}  // namespace Y_Arcade
