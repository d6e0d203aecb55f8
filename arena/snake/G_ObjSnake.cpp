/*
 * Moves and draws one snake from a list of path points trailing its head. initBody lays out the
 * path and the sprites, addBody changes only the path, and moveBodys, reached through updateMove,
 * records a new head point and then makes the sprites match, so a length change shows at the next
 * move. Head kind and skin belong before initBody, because scale, layout and frame cutting read
 * them. Warnings change only the target heading, which updateAngle then approaches. Eagle and
 * blast heads take a separate route with one large body sprite.
 */
#include "arena/snake/G_ObjSnake.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "arena/G_Steering.h"
#include "eng/Label.h"
#include "eng/Sprite.h"
#include "eng/Texture.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/SkinData.h"

namespace Y_Arcade {

namespace {

const SkinData* skinRow(int row) {
    return static_cast<const SkinData*>(G_GC::getShared()->get(G_GC::CFG_SKIN_SNAKE, row));
}

eng::Vec2 dirOf(float a) { return {std::cos(a), std::sin(a)}; }

}  // namespace

G_ObjSnake::~G_ObjSnake() {
    if (m_skinHolder) m_skinHolder->release();
}

bool G_ObjSnake::init() {
    if (!eng::Node::init()) return false;
    m_headAni = G_AniPlayer::create("snake_head", G_AniPlayer::ANI_ARMATURE);
    if (m_headAni) addChild(m_headAni, 200);
    m_bodyLayer = eng::Node::create();
    addChild(m_bodyLayer, 100);
    m_tailHolder = eng::Node::create();
    addChild(m_tailHolder, 99);
    m_bossTail = G_AniPlayer::create("boss_tail", G_AniPlayer::ANI_ARMATURE);
    if (m_bossTail) {
        m_bossTail->setVisible(false);
        m_tailHolder->addChild(m_bossTail);
    }
    m_skinHolder = eng::Sprite::create();
    // The holder has no parent node, so this reference keeps it and its texture available to
    // createBody; the destructor gives it back.
    if (m_skinHolder) m_skinHolder->retain();
    m_nameLabel = eng::Label::createTTF("", "word/handel_gothic_d.ttf", 24);
    if (m_nameLabel) {
        m_nameLabel->setAnchorPoint({0.5f, 0.5f});
        addChild(m_nameLabel, 300);
    }
    m_path.reserve(static_cast<size_t>(4 * m_maxLen + 4));
    return true;
}

void G_ObjSnake::setHead(int kind) {
    // Returning early on the same kind keeps the running head animation from starting over.
    if (m_headKind >= 0 && m_headKind == kind) return;
    m_headKind = kind;
    m_headHeightFactor = static_cast<float>(skinRow(kind)->headHeight);
    if (m_headAni) m_headAni->setAction(kind, true);
    m_tailShown = kind == HEAD_BOSS_DRAGON;
    if (m_bossTail) {
        m_bossTail->setVisible(m_tailShown);
        m_bossTail->setAction(0, true);
    }
}

void G_ObjSnake::setBody(int skin) {
    if (m_bodySkin >= 0 && m_bodySkin == skin) return;
    m_bodySkin = skin;
    int frames = skinRow(skin)->bodyFrames;
    eng::Texture* t = nullptr;
    if (m_skinHolder) {
        m_skinHolder->initWithFile("img/snake/skin_" + std::to_string(skin) + ".png");
        t = m_skinHolder->getTexture();
    }
    if (t) {
        // Frames lie side by side: a strip 400 pixels wide with 5 frames gives 80 each. A row with
        // 0 frames skips the division.
        m_frameW = frames == 0 ? 0 : t->pixelsWide() / frames;
        m_frameH = t->pixelsHigh();
    } else {
        m_frameW = 0;
        m_frameH = 0;
    }
    m_frameCnt = frames;
}

void G_ObjSnake::setNameStr(const std::string& name) {
    m_nameStr = name;
    if (m_nameLabel) m_nameLabel->setString(name);
}

// New limits do not clamp the current length; that waits for the next setLen, which initBody and
// addBody both call.
void G_ObjSnake::setLenLimit(int minLen, int maxLen) {
    m_minLen = minLen;
    m_maxLen = maxLen;
    if (maxLen > 0) m_path.reserve(static_cast<size_t>(4 * maxLen + 4));
}

void G_ObjSnake::setLen(int n) { m_len = std::max(m_minLen, std::min(n, m_maxLen)); }

void G_ObjSnake::setAngle(float a, bool smooth) {
    m_targetAngle = G_Tools::adjustAngle(a, 0);
    if (!smooth) m_angle = m_targetAngle;
}

void G_ObjSnake::updateAngle() { m_angle = G_Steering::turnStep(m_angle, m_targetAngle); }

void G_ObjSnake::placeHead(const eng::Vec2& p, float scale) {
    m_headPos = p;
    m_headScale = scale;
    if (m_headAni) {
        m_headAni->setPosition(p);
        m_headAni->setScale(scale);
        m_headAni->setRotation(rotationOf(m_angle));
    }
}

// Rebuilds the snake with its segments stacked on p; they spread out as later moves fill the path
// with distinct points. Length and heading are set first because scale, path size and rotation
// read the clamped values.
void G_ObjSnake::initBody(const eng::Vec2& p, float a, int len) {
    setLen(len);
    setAngle(a, false);
    m_bodyLayer->removeAllChildren();
    m_bodies.clear();
    m_path.clear();
    float scale = getHeadScale(m_len);
    placeHead(p, scale);
    PathInfo point{p.x, p.y, m_angle};
    auto addSegment = [&](int i, int z) {
        eng::Sprite* s = createBody(i);
        s->setScale(scale);
        s->setPosition(p);
        s->setRotation(rotationOf(m_angle));
        m_bodyLayer->addChild(s, z);
        m_bodies.push_back(s);
    };
    if (isBossHead()) {
        // A single-sprite boss still gets 4 points per unit of length, so addBody can treat both
        // kinds alike.
        m_path.assign(static_cast<size_t>(4 * m_len), point);
        addSegment(0, m_maxLen);
    } else {
        for (int i = 0; i < m_len; ++i) {
            for (int k = 0; k < 4; ++k) m_path.push_back(point);
            addSegment(i, m_maxLen - i);
        }
    }
    if (m_nameLabel) m_nameLabel->setPosition(getHeadPos() + eng::Vec2(0, 50));
}

// Clamps the new length, then brings the path to 4 points per unit. Growing from 10 to 12 adds 8
// copies of the end point on the chosen side; the new segments appear at the next moveBodys.
void G_ObjSnake::addBody(int n, bool atTail) {
    setLen(m_len + n);
    long wanted = 4L * m_len;
    long diff = wanted - static_cast<long>(m_path.size());
    if (diff > 0) {
        PathInfo copy;
        if (m_path.empty()) {
            eng::Vec2 h = getHeadPos_show();
            copy = PathInfo{h.x, h.y, m_angle};
        } else {
            copy = atTail ? m_path.back() : m_path.front();
        }
        if (atTail)
            m_path.insert(m_path.end(), static_cast<size_t>(diff), copy);
        else
            m_path.insert(m_path.begin(), static_cast<size_t>(diff), copy);
    } else if (diff < 0) {
        if (m_len < 1) {
            m_path.clear();
            return;
        }
        size_t drop = static_cast<size_t>(-diff);
        if (atTail) {
            drop = std::min(drop, m_path.size() - 1);
            // The last point survives and those before it go: cutting 48 points to 40 erases
            // indices 39 to 46, so the tail end stays in place.
            m_path.erase(m_path.end() - 1 - static_cast<long>(drop), m_path.end() - 1);
        } else {
            drop = std::min(drop, m_path.size());
            // Dropping the newest points sets the head back, since getHeadPos_show reads the front
            // of the path.
            m_path.erase(m_path.begin(), m_path.begin() + static_cast<long>(drop));
        }
    }
}

void G_ObjSnake::updateMove(float step) { moveBodys(getHeadPos_show() + dirOf(m_angle) * step); }

void G_ObjSnake::updateMove(float step, const eng::Rect& area) {
    moveBodys(adjustPos(getHeadPos_show() + dirOf(m_angle) * step, area));
}

eng::Vec2 G_ObjSnake::adjustPos(const eng::Vec2& p, const eng::Rect& area) const {
    return {std::max(area.getMinX(), std::min(p.x, area.getMaxX())),
            std::max(area.getMinY(), std::min(p.y, area.getMaxY()))};
}

void G_ObjSnake::moveBodys(const eng::Vec2& h) {
    if (!m_path.empty()) {
        // Shifts the points one place toward the tail and drops the oldest, so the path keeps its
        // size. The move runs backward because source and target overlap.
        std::move_backward(m_path.begin(), m_path.end() - 1, m_path.end());
        m_path.front() = PathInfo{h.x, h.y, m_angle};
    }
    float scale = getHeadScale(m_len);
    // Must come before getHeadPos, whose head height depends on the scale stored here.
    placeHead(h, scale);
    eng::Vec2 t = getHeadPos();
    float r = getHeadRadius(scale);
    m_forceArea = eng::Rect(t.x - r, t.y - r, 2 * r, 2 * r);
    if (m_nameLabel) m_nameLabel->setPosition(t + eng::Vec2(0, 50));

    if (isBossHead()) {
        if (m_bodies.empty()) return;
        // The body sits 10 x scale ahead of the head point for a blast head and 20 x scale behind
        // it for an eagle. The half size of 75 x scale below matches getBodyRadius.
        float off = m_headKind == HEAD_BOSS_BLAST ? 10.0f * scale : -20.0f * scale;
        eng::Vec2 c = h + dirOf(m_angle) * off;
        eng::Sprite* s = m_bodies[0];
        s->setPosition(c);
        s->setScale(scale * 1.5f);
        s->setRotation(rotationOf(m_angle));
        float big = scale * 50.0f * 1.5f;
        m_forceArea = eng::Rect(c.x - big, c.y - big, 2 * big, 2 * big);
        return;
    }

    // The force area grows around every segment circle: kept as bounds, made a rect at the end.
    float x0 = t.x - r, y0 = t.y - r, x1 = t.x + r, y1 = t.y + r;
    size_t used = 0;
    // Every fourth point carries a segment: 16 points give i = 3, 7, 11, 15 and so segments 0 to
    // 3.
    for (size_t i = 3; i < m_path.size(); i += 4) {
        size_t k = (i - 3) / 4;
        if (k >= m_bodies.size()) {
            eng::Sprite* s = createBody(static_cast<int>(k));
            m_bodyLayer->addChild(s, m_maxLen - static_cast<int>(i));
            m_bodies.push_back(s);
        }
        const PathInfo& p = m_path[i];
        eng::Sprite* s = m_bodies[k];
        s->setScale(scale);
        s->setPosition(p.x, p.y);
        s->setRotation(rotationOf(p.angle));
        // Brings back a segment that was hidden under the dragon's tail while it was the last one.
        s->setVisible(true);
        x0 = std::min(x0, p.x - r);
        y0 = std::min(y0, p.y - r);
        x1 = std::max(x1, p.x + r);
        y1 = std::max(y1, p.y + r);
        used = k + 1;
    }
    m_forceArea = eng::Rect(x0, y0, x1 - x0, y1 - y0);
    // After a shrink, sprites beyond the path leave both the layer and the list, so no pointer to
    // a removed sprite stays behind.
    while (m_bodies.size() > used) {
        m_bodies.back()->removeFromParent();
        m_bodies.pop_back();
    }
    // The tail copies the place, size and rotation of the last segment, which is hidden but stays
    // in m_bodies and so still counts in checkKill.
    if (m_bossTail && m_tailShown && !m_bodies.empty()) {
        eng::Sprite* last = m_bodies.back();
        last->setVisible(false);
        m_bossTail->setScale(last->getScaleX());
        m_bossTail->setRotation(last->getRotation());
        m_bossTail->setPosition(last->getPosition());
    }
}

// Frames repeat along the body: with 3 of them, segments use 0, 1, 2, 0 and so on. The sprite
// comes back without a parent, and the caller must add it.
eng::Sprite* G_ObjSnake::createBody(int i) {
    eng::Sprite* s = eng::Sprite::create();
    int column = m_frameCnt < 2 ? 0 : i % m_frameCnt;
    eng::Texture* t = m_skinHolder ? m_skinHolder->getTexture() : nullptr;
    if (t) s->setTexture(t);
    s->setTextureRect(eng::Rect(static_cast<float>(m_frameW * column), 0, static_cast<float>(m_frameW),
                                static_cast<float>(m_frameH)));
    return s;
}

eng::Vec2 G_ObjSnake::getHeadPos_show() const {
    if (m_path.empty()) return m_headPos;
    return {m_path.front().x, m_path.front().y};
}

eng::Vec2 G_ObjSnake::getHeadPos() const { return getHeadPos_show() + dirOf(m_angle) * getHeadHeight(); }

float G_ObjSnake::getHeadScale(int len) const {
    if (len <= 0) len = m_len;
    float s;
    if (G_GameRun::getShared()->m_modeIdx == 0)
        s = std::min(static_cast<float>(len) / 250.0f + 0.3f, 1.5f);
    else
        s = std::min(std::sqrt(static_cast<float>(len)) / 55.0f + 0.2f, 0.5f);
    if (isBossHead()) return 2.0f * (s - 0.3f) + 0.5f;
    if (m_headKind == HEAD_BOSS_DRAGON) return s * 1.25f;
    return s;
}

float G_ObjSnake::getHeadRadius(float scale) const {
    // A negative scale stands for the one last given to placeHead.
    if (scale < 0) scale = m_headScale;
    return isBossHead() ? scale * 30.000002f : scale * 50.0f;
}

float G_ObjSnake::getBodyRadius(float scale) const {
    if (scale < 0) scale = m_headScale;
    return isBossHead() ? scale * 75.0f : scale * 50.0f;
}

float G_ObjSnake::getHeadHeight() const { return m_headHeightFactor * m_headScale; }

bool G_ObjSnake::isInForceArea(const G_ObjSnake* other) const {
    eng::Rect f = other->m_forceArea;
    eng::Rect grown(f.getMinX() - 100, f.getMinY() - 100, f.size.width + 200, f.size.height + 200);
    return grown.containsPoint(getHeadPos());
}

// Heads closer than r are settled by length: the longer wins and equal lengths kill both.
// Otherwise the other dies if its head touches this body. This head on the other's body is not
// tested here; that needs a call with the roles swapped.
int G_ObjSnake::checkKill(const G_ObjSnake* other, float r) const {
    eng::Vec2 o = other->getHeadPos(), m = getHeadPos();
    float r2 = r * r;
    if ((o - m).lengthSquared() < r2) {
        if (m_len > other->m_len) return KILL_OTHER;
        if (m_len < other->m_len) return KILL_SELF;
        return KILL_BOTH;
    }
    if (isBossHead()) {
        if (m_bodies.empty()) return KILL_NONE;
        float reach = getBodyRadius(-1) + other->getHeadRadius(-1);
        return (o - m_bodies[0]->getPosition()).lengthSquared() < reach * reach ? KILL_OTHER : KILL_NONE;
    }
    for (const eng::Sprite* s : m_bodies)
        if ((o - s->getPosition()).lengthSquared() < r2) return KILL_OTHER;
    return KILL_NONE;
}

int G_ObjSnake::getCollisionFlag(const eng::Rect& area, float margin) const {
    return G_Steering::edgeFlags(getHeadPos(), area, margin);
}

// Tests this head against the other: 2 is head on head, 1 head on body, 0 no contact. r2 and
// nearest are squared distances, and the caller must give nearest a starting limit. A hit returns
// without recording its own distance.
int G_ObjSnake::checkKilled(const G_ObjSnake* other, float r2, float& nearest, eng::Vec2& where) const {
    eng::Vec2 m = getHeadPos();
    eng::Vec2 oh = other->getHeadPos();
    float d = (oh - m).lengthSquared();
    if (d < r2) return 2;
    if (d < nearest) {
        nearest = d;
        where = oh;
    }
    for (const eng::Sprite* s : other->m_bodies) {
        float ds = (s->getPosition() - m).lengthSquared();
        if (ds < r2) return 1;
        if (ds < nearest) {
            nearest = ds;
            where = s->getPosition();
        }
    }
    return 0;
}

bool G_ObjSnake::checkWarning(G_ObjSnake* other, float r) { return checkWarning2(other, r); }

bool G_ObjSnake::checkWarning2(G_ObjSnake* other, float r) {
    if (m_bodies.empty()) return false;
    eng::Vec2 o = other->getHeadPos();
    if (isBossHead()) {
        eng::Vec2 v = o - m_bodies[0]->getPosition();
        float d2 = v.lengthSquared();
        float reach = 30.0f * getHeadScale(-1) + r;
        if (d2 < 64 || d2 > reach * reach) return false;
        other->setAngle(G_Tools::getAngle_Hor_R(v), true);
        return true;
    }
    eng::Vec2 sum = dirOf(other->m_angle);
    bool counted = false;
    float r2 = r * r;
    for (const eng::Sprite* s : m_bodies) {
        eng::Vec2 v = o - s->getPosition();
        float d2 = v.lengthSquared();
        // Segments nearer than 8 points or beyond r are skipped. The others push straight away
        // from themselves with strength 1.2 x r / d: for r = 100, one at 60 adds a vector of
        // length 2 to the unit heading, so close segments dominate.
        if (d2 < 64 || d2 > r2) continue;
        float d = std::sqrt(d2);
        sum += v * (1.2f * r / d / d);
        counted = true;
    }
    if (!counted) return false;
    other->setAngle(G_Tools::getAngle_Hor_R(sum), true);
    return true;
}

int G_ObjSnake::checkWarning(const eng::Rect& area, float margin) {
    int f = getCollisionFlag(area, margin);
    float escape = 0;
    // Escapes are worked out from the target heading, so a turn already under way is taken into
    // account. The flags are returned even when no new heading is set.
    if (f != 0 && G_Steering::edgeEscape(f, m_targetAngle, escape)) setAngle(escape, true);
    return f;
}

}  // namespace Y_Arcade
