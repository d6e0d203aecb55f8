/*
 * Static helpers without state of their own: the layers, the debris buffer, the name pool and the
 * lure timer belong to the caller. Eating and clearing are split in two, since eatFoods() only
 * hides a pellet and a later updateFoods() takes hidden debris out of the layer or counts an
 * ordinary pellet down to its respawn.
 */
#include "arena/G_ArenaField.h"

#include <algorithm>
#include <utility>

#include "arena/G_ObjFood.h"
#include "arena/G_Player.h"
#include "eng/DrawNode.h"
#include "eng/Node.h"
#include "eng/Sprite.h"
#include "eng/Texture.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GC.h"
#include "framework/data/TextData.h"

namespace Y_Arcade {

void G_ArenaField::setBgTexture(eng::Sprite* bg, int n) {
    bg->setTexture("img/bg_snake_" + std::to_string(n) + ".png");
    // Filter and wrap settings belong to the texture and not to the sprite, so they are applied
    // again after each change of picture. Without Repeat, a texture rect larger than the image
    // would not tile.
    if (eng::Texture* t = bg->getTexture()) {
        eng::TexParams p;
        p.minF = p.magF = eng::Filter::Linear;
        p.s = p.t = eng::Wrap::Repeat;
        t->setParams(p);
    }
}

void G_ArenaField::drawBorder(eng::DrawNode* border, float w, float h) {
    const eng::Color4F red(1, 0, 0, 1);
    // Segments add up in a draw node, so the old border has to go before one for another world
    // size is drawn.
    border->clear();
    border->drawSegment({-15, -15}, {w + 15, -15}, 4, red);
    border->drawSegment({-15, h + 15}, {w + 15, h + 15}, 4, red);
    border->drawSegment({-15, -15}, {-15, h + 15}, 4, red);
    border->drawSegment({w + 15, -15}, {w + 15, h + 15}, 4, red);
}

eng::Vec2 G_ArenaField::showPosition(const eng::Size& world, float x, float y) {
    // The half-size terms undo the offset of a node anchored at its middle. In a 2000 x 1000
    // world, point (300, 200) gives (1212, 588): the world's lower left corner lies at (212, 88),
    // and the point at (512, 288).
    return {512 - x + world.width / 2, 288 - y + world.height / 2};
}

void G_ArenaField::initFoods(eng::Node* layer, int n, const eng::Rect& area) {
    ssize_t c = layer->getChildrenCount();
    for (; c < n; ++c) {
        G_ObjFood* f = G_ObjFood::create();
        // A failed creation ends the filling, and the round goes on with fewer than n pellets.
        if (!f) break;
        layer->addChild(f);
    }
    for (; c > n; --c) layer->getChildren().front()->removeFromParent();
    for (eng::Node* node : layer->getChildren()) {
        auto* f = static_cast<G_ObjFood*>(node);
        // The area has to be set before doRevive(), which draws the new position from it. Leftover
        // death debris turns into ordinary pellets here, because the revive sets its z order back
        // to 0.
        f->setActionArea(area);
        f->doRevive(-1);
    }
}

void G_ArenaField::updateFoods(eng::Node* layer, std::vector<G_ObjFood*>& gone, float dt) {
    gone.clear();
    const std::vector<eng::Node*>& foods = layer->getChildren();
    size_t count = foods.size();
    // Pellets appended during the pass wait for the next update, and the second bound keeps the
    // index valid should the list shrink.
    for (size_t i = 0; i < count && i < foods.size(); ++i) {
        auto* f = static_cast<G_ObjFood*>(foods[i]);
        f->update(dt);
        if (f->isDie() && f->isDeathDebris()) gone.push_back(f);
    }
    for (G_ObjFood* f : gone) f->removeFromParent();
    gone.clear();
}

G_ObjFood* G_ArenaField::eatFoods(eng::Node* layer, G_Player* p, const eng::Vec2& at, float eatR, float attractR,
                                   G_Timer* lureHold) {
    bool lure = !p->isHero() && lureHold->isOver();
    float best = 90000;
    G_ObjFood* target = nullptr;
    float eat2 = eatR * eatR, attract2 = attractR * attractR;
    // The larger radius decides what is near. With radii 40 and 100, reach2 is 10000: a pellet 120
    // away (14400) is skipped for the hero but stays a candidate for a rival looking for a lure.
    float reach2 = std::max(eat2, attract2);
    for (eng::Node* n : layer->getChildren()) {
        auto* f = static_cast<G_ObjFood*>(n);
        // Distance first: a pellet out of reach that cannot become the lure leaves nothing to do,
        // whatever its state, and most pellets are far.
        float d2 = (f->getPosition() - at).lengthSquared();
        if (d2 >= reach2 && (!lure || d2 >= best)) continue;
        if (!f->canBeEaten()) continue;
        if (d2 < eat2) {
            p->doEatFood(f);
            f->setDie(-1);
            if (f->isDeathDebris()) lureHold->m_elapsed = lureHold->m_duration = 0;
        } else if (d2 < attract2) {
            // Flight starts at speed 0 and gains 2 an update. Having a target makes canBeEaten()
            // false, so later passes leave the pellet alone until it lands.
            f->setMove_player(p, 0, 2);
            if (f->isDeathDebris()) {
                lureHold->m_elapsed = lureHold->m_duration = 0;
                lure = !p->isHero();
            }
        } else if (lure && d2 < best && f->canLurePlayer()) {
            target = f;
            best = d2;
        }
    }
    return target;
}

void G_ArenaField::initNames(std::vector<int>& pool, int rows) {
    pool.clear();
    for (int i = 0; i < rows; ++i) pool.push_back(i);
}

std::string G_ArenaField::takeName(std::vector<int>& pool) {
    G_GC* gc = G_GC::getShared();
    if (pool.empty()) initNames(pool, gc->getCnt(G_GC::CFG_NAME_SNAKE));
    if (pool.empty()) return std::string();
    // The pool cannot be empty here, so the draw has at least one row to choose from.
    size_t k = static_cast<size_t>(G_Tools::getRandom(static_cast<unsigned>(pool.size())));
    int row = pool[k];
    // Taking the row out keeps it from being dealt again until the pool is refilled.
    pool.erase(pool.begin() + static_cast<long>(k));
    return static_cast<const TextData*>(gc->get(G_GC::CFG_NAME_SNAKE, row))->text;
}

void G_ArenaField::sortRanking(std::vector<RankInfo>& rank) {
    size_t cnt = rank.size();
    // Each pass carries the highest remaining value to the front: 10, 30, 20 becomes 30, 10, 20
    // and then 30, 20, 10. Writing the bound as i + 1 < cnt keeps an empty list from wrapping cnt
    // - 1 round.
    for (size_t i = 0; i + 1 < cnt; ++i) {
        bool swapped = false;
        for (size_t j = cnt - 1; j > i; --j) {
            if (rank[j - 1].value < rank[j].value) {
                std::swap(rank[j - 1], rank[j]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

}  // namespace Y_Arcade
