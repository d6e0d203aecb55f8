/*
 * Builds a shot with its looping figure and remembers which objects it has hit. The battle can ask
 * isAttacked() before it deals damage and record the hit with addHit().
 */
#include "plant/lawn/BulletObj.h"

#include <algorithm>

#include "eng/db/Display.h"
#include "framework/G_Tools.h"

using Y_Arcade::G_Tools;

BulletObj::~BulletObj() {
    for (BasicObj* obj : m_hitList) obj->release();
}

BulletObj* BulletObj::createBullet(int kind, int grade) {
    return make<BulletObj>([kind, grade](BulletObj* b) {
        b->m_kind = kind;
        b->m_grade = grade;
        b->m_isToTarget = false;
        b->m_attackPower = 0;
        // A piercing shot may hit every zombie of its row: its hit list is made once, with the shot.
        if (kind == kPiercingKind) b->m_hitList.reserve(kHitListReserve);
        b->initData();
    });
}

void BulletObj::initView() {
    // Kind 0 at grade 2 gives the figure "plant01_zidan" playing "run2".
    m_armature = buildFigure(G_Tools::makeStr("plant%02d_zidan", m_kind + 1), G_Tools::makeStr("run%d", m_grade), 0);
    if (m_armature) addChild(m_armature);
}

bool BulletObj::isAttacked(BasicObj* obj) const {
    return std::find(m_hitList.begin(), m_hitList.end(), obj) != m_hitList.end();
}

void BulletObj::addHit(BasicObj* obj) {
    if (!obj || isAttacked(obj)) return;
    // The reference keeps the address in use while it is listed, so a new zombie cannot be
    // allocated there and pass for one already hit.
    obj->retain();
    m_hitList.push_back(obj);
}
