/*
 * Runs a knife-throwing round: throwers on the left and right send knives at a turning target that
 * carries fruits and stuck knives. reset or doNextStage builds a stage, its intro actions end in
 * GAME_PLAYING, and update then moves the flying knives before it turns the target. Flight, spin
 * and fragments advance per update, not per second; dt reaches only the play timer. Meeting a
 * stuck knife fails the stage, and landing with no throws left clears it. Both outcomes wait until
 * the fragments have dropped below the bottom limit before the run state is written, and doRevive
 * resumes a failed stage.
 */
#include "casual/knife/G_KnifeGame.h"

#include <cmath>
#include <new>

#include "casual/knife/G_KnifeListener.h"
#include "eng/CallFunc.h"
#include "eng/Delay.h"
#include "eng/Label.h"
#include "eng/MoveBy.h"
#include "eng/MoveTo.h"
#include "eng/Particles.h"
#include "eng/RemoveSelf.h"
#include "eng/RepeatForever.h"
#include "eng/RotateBy.h"
#include "eng/ScaleTo.h"
#include "eng/Sequence.h"
#include "eng/Spawn.h"
#include "eng/Sprite.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

namespace {

const char* const kKnifeImage = "img/knife/knife_0.png";
const char* const kGoldImage = "img/pair/award_gold.png";
const char* const kGoldFont = "word/handel_gothic_d.ttf";
constexpr int kKnifeMode = 9;
constexpr double kPi = 3.14159265358979323846;

float fold360(float deg) { return G_Tools::adjustAngle(deg, 1); }
float rad(float deg) { return static_cast<float>(deg * kPi / 180.0); }
// Angles run counterclockwise from the right, node rotation clockwise; the conversions from 90 and
// 270 degrees below rest on that.
eng::Vec2 onRim(float deg, float radius) { return eng::Vec2(std::cos(rad(deg)) * radius, std::sin(rad(deg)) * radius); }
int rnd(int n) { return G_Tools::getRandom(static_cast<unsigned int>(n)); }
// Steps of one decimal: tenths(50) draws 0 to 49 and returns 0.0 to 4.9.
float tenths(int n) { return static_cast<float>(rnd(n)) / 10.0f; }

// A picture that carries the rules: an empty sprite stands in when the texture is missing.
eng::Sprite* ruleSprite(const std::string& file) {
    eng::Sprite* s = eng::Sprite::create(file);
    return s ? s : eng::Sprite::create();
}

void playEffect(int index) { G_Music::getShared()->play_EF(index, false); }

// A side's sign: -1 for the left thrower, +1 for the right one.
float sideSign(int side) { return side == 0 ? -1.0f : 1.0f; }

}  // namespace

G_KnifeGame::~G_KnifeGame() = default;

bool G_KnifeGame::init() {
    if (!eng::Node::init()) return false;
    m_frags.reserve(32);

    m_target = G_AniPlayer::create("knife_target", G_AniPlayer::ANI_ARMATURE);
    if (!m_target) {
        // No figure: an empty player still turns and carries the rim.
        m_target = new (std::nothrow) G_AniPlayer();
        // A player that fails init is deleted by hand, as it still holds its creation reference;
        // after autorelease the pool owns that one and addChild keeps the player alive.
        if (!m_target || !m_target->init()) {
            delete m_target;
            m_target = nullptr;
            return false;
        }
        m_target->autorelease();
    }
    m_target->setPosition(0, 0);
    addChild(m_target, 20);

    // Both layers are children of the target, so whatever sticks to it turns and shakes with it.
    // The z orders draw fruits over the figure and knives behind it.
    m_fruitLayer = eng::Node::create();
    m_target->addChild(m_fruitLayer, 10);
    m_knifeLayer = eng::Node::create();
    m_target->addChild(m_knifeLayer, -10);

    for (int side = 0; side < 2; ++side) {
        m_knife[side] = ruleSprite(kKnifeImage);
        addChild(m_knife[side], 10);
    }
    m_fragLayer = eng::Node::create();
    addChild(m_fragLayer, 30);
    m_goldLayer = eng::Node::create();
    addChild(m_goldLayer, 100);
    return true;
}

// ---- rules by stage ---------------------------------------------------------------------------

int G_KnifeGame::getStuckKnifeCnt(int stage) {
    if (stage < 2) return 0;
    // Stage 2 starts with 1 stuck knife, stage 11 with 5.
    if (stage < 12) return stage / 2;
    return G_Tools::getRandom(40, 50) / 10;   // always 4
}

// The total includes the stuck knives, which initStageInfo subtracts: stage 8 has 15 - 4 = 11
// throws.
int G_KnifeGame::getThrowCnt(int stage) { return stage <= 8 ? stage + 7 : 15; }

int G_KnifeGame::getHitScore(int stage) {
    if (isBossStage(stage)) return 10;
    // Integer division adds a point every five stages: stage 7 pays 2, and from stage 20 on the
    // cap of 5 holds.
    int s = stage / 5 + 1;
    return s < 5 ? s : 5;
}

// ---- round and stages -------------------------------------------------------------------------

void G_KnifeGame::reset() {
    m_skin = 0;
    clearFragments();
    m_playTimer.m_elapsed = 0;
    m_playTimer.m_duration = -1;
    m_stage = 0;
    m_score = 0;
    m_fruitsHit = 0;
    m_spinSpeed = m_spinStep = m_spinTarget = 0;
    m_spinHold = 0;
    m_spinDir = 0;
    initStageInfo();
    // Dropping icons in mid-flight loses no gold, since addGoldFly credits it before it shows
    // them.
    m_goldLayer->removeAllChildren();
}

// Score, fruit count, play time and gold icons still flying carry over; only the stage is rebuilt.
void G_KnifeGame::doNextStage() {
    m_stage += 1;
    initStageInfo();
}

// The list holds plain pointers to nodes the layer owns, so both must be emptied together or
// updateFragments would touch freed nodes.
void G_KnifeGame::clearFragments() {
    m_frags.clear();
    m_fragLayer->removeAllChildren();
}

void G_KnifeGame::initStageInfo() {
    // 1. Target skin: a boss on every fifth stage.
    m_skin = isBossStage(m_stage) ? 1 + rnd(5) : 0;

    // 2. Empty rim and fragments.
    m_fruitLayer->removeAllChildren();
    m_knifeLayer->removeAllChildren();
    clearFragments();

    // 3. The 24 rim slots, free ones listed in order.
    float base = static_cast<float>(rnd(360));
    int freeSlots[kSlotCnt];
    int freeCnt = kSlotCnt;
    for (int s = 0; s < kSlotCnt; ++s) freeSlots[s] = s;
    // 24 slots of 15 degrees close the circle: with base 40, slot 0 lies at 55 and slot 23 at 400,
    // which is 40 again.
    auto slotAngle = [base](int s) { return static_cast<float>((s + 1) * 15) + base; };
    auto removeAt = [&](int i) {
        for (int k = i; k + 1 < freeCnt; ++k) freeSlots[k] = freeSlots[k + 1];
        --freeCnt;
    };

    // 4. Fruits: a slot at an even list position, it and the slot after it leave the list.
    int fruits = G_Tools::getRandom(0, 4);
    for (int f = 0; f < fruits; ++f) {
        // Slots leave in pairs, so freeCnt stays even here and i + 1 is a valid position. A draw
        // of 7 becomes 6: the fruit takes that slot and the next one stays empty, which keeps
        // fruits at least 30 degrees apart.
        int i = rnd(freeCnt) & ~1;
        addTargetFruit(slotAngle(freeSlots[i]));
        // The higher position goes first; removing i first would shift the list and make i + 1
        // name the wrong slot.
        removeAt(i + 1);
        removeAt(i);
    }

    // 5. Stuck knives on random free slots.
    int knives = getStuckKnifeCnt(m_stage);
    for (int k = 0; k < knives; ++k) {
        // Even four fruits leave 16 free slots, more than the 5 knives a stage can ask for.
        int i = rnd(freeCnt);
        addStuckKnife(slotAngle(freeSlots[i]));
        removeAt(i);
    }

    // 6. Knives to throw.
    m_knivesLeft = getThrowCnt(m_stage) - knives;

    // 7. Intro state; the spin starts from rest (its last direction is kept).
    m_gameState = GAME_INTRO;
    // With no thrower ready, setKnifeShoot refuses until the slide-in has finished.
    m_throwerState[0] = m_throwerState[1] = THROWER_NONE;
    // A hold of 0 makes the first updateSpin call choose a spin. The target's rotation is not
    // reset.
    m_spinSpeed = m_spinStep = m_spinTarget = 0;
    m_spinHold = 0;

    // 8. The target drops in, the throwers slide in, then play starts.
    playTarget(3 * m_skin, true);
    m_knife[0]->setVisible(false);
    m_knife[1]->setVisible(false);
    // Ends a shake or intro still running, whose callbacks would otherwise act on the new stage.
    m_target->stopAllActions();
    m_target->setPosition(0, 576);
    // The throwers start sliding at 0.2 s and need 0.3 s, so they arrive at about the moment play
    // opens at 0.5 s.
    m_target->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.2, eng::Vec2(0, 0)),
        eng::CallFunc::create([this] {
            setKnifePrepare(0);
            setKnifePrepare(1);
        }),
        eng::Delay::create(0.3),
        eng::CallFunc::create([this] { m_gameState = GAME_PLAYING; }),
    }));

    // 9. Start sound.
    playEffect(m_skin != 0 ? MUSIC_EF_KNIFE_START_BOSS : MUSIC_EF_KNIFE_START);
}

void G_KnifeGame::addTargetFruit(float angle) {
    int kind = rnd(6);
    eng::Sprite* s = ruleSprite(G_Tools::makeStr("img/%s%d.png", "knife/knife_fruit", kind));
    // The angle is in the target's own frame and is stored nowhere else: getFruitAngle recovers it
    // from the rotation, so position and rotation must be set together. The tag keeps the kind for
    // the halves shown after a cut.
    s->setPosition(onRim(angle, kFruitRadius));
    s->setRotation(fold360(90.0f - angle));
    m_fruitLayer->addChild(s, 0, kind);
}

void G_KnifeGame::addStuckKnife(float angle) {
    eng::Sprite* s = ruleSprite(kKnifeImage);
    s->setPosition(onRim(angle, kKnifeRadius));
    // At angle 180 this gives rotation 90, the same as the left thrower's knife, so a landing
    // knife does not appear to turn.
    s->setRotation(fold360(270.0f - angle));
    m_knifeLayer->addChild(s, 0);
}

void G_KnifeGame::playTarget(int action, bool loop) { m_target->setAction(action, loop); }

// ---- touches, throwers, revive ----------------------------------------------------------------

void G_KnifeGame::doTouchShoot(const eng::Vec2& point) {
    // Touches from x 412 to 612 belong to neither side and are ignored.
    if (m_knivesLeft < 1 || m_gameState != GAME_PLAYING) return;
    int side;
    if (point.x < 412) {
        side = 0;
    } else if (point.x > 612) {
        side = 1;
    } else {
        return;
    }
    // A throw is counted when it starts, not when it lands, and a refused one costs nothing. The
    // last knife therefore lands with the count already at 0.
    if (setKnifeShoot(side)) m_knivesLeft -= 1;
}

void G_KnifeGame::doRevive() {
    // Gives back the knife that was lost, so the stage can still be finished if it was the last.
    m_knivesLeft += 1;
    for (int side = 0; side < 2; ++side) {
        // The failed knife was hidden by checkShootKnife, so only that side slides in anew. A
        // knife stopped in mid-air keeps its flying state and goes on once play resumes.
        if (!m_knife[side]->isVisible()) setKnifePrepare(side);
    }
    m_gameState = GAME_PLAYING;
}

// The common start of both waiting states. Stopping the old actions matters, as the endless
// bobbing would fight any new move.
void G_KnifeGame::standThrower(int side, float x, int state) {
    eng::Sprite* k = m_knife[side];
    k->stopAllActions();
    k->setRotation(side == 0 ? 90.0f : -90.0f);
    k->setPosition(sideSign(side) * x, 0);
    k->setVisible(true);
    m_throwerState[side] = state;
}

void G_KnifeGame::setKnifePrepare(int side) {
    eng::Sprite* k = m_knife[side];
    float sign = sideSign(side);
    standThrower(side, kEnterX, THROWER_PREPARE);
    k->runAction(eng::Sequence::create({
        eng::MoveTo::create(0.3, eng::Vec2(sign * kReadyX, 0)),
        eng::CallFunc::create([this, side] { setKnifeReady(side); }),
    }));
}

// Reached after the slide-in and also straight after a hit, so a thrower reloads without sliding
// in again.
void G_KnifeGame::setKnifeReady(int side) {
    eng::Sprite* k = m_knife[side];
    float sign = sideSign(side);
    standThrower(side, kReadyX, THROWER_READY);
    k->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::MoveTo::create(0.5, eng::Vec2(sign * kBobX, 0)),
        eng::MoveTo::create(0.5, eng::Vec2(sign * kReadyX, 0)),
    })));
}

bool G_KnifeGame::setKnifeShoot(int side) {
    if (m_throwerState[side] != THROWER_READY) return false;
    m_throwerState[side] = THROWER_FLYING;
    // The flight starts wherever the bobbing left the knife; from here updateShootSide moves it,
    // not an action.
    m_knife[side]->stopAllActions();
    playEffect(MUSIC_EF_KNIFE_THROW_1 + rnd(3));
    return true;
}

// ---- per update -------------------------------------------------------------------------------

void G_KnifeGame::update(float dt) {
    // Runs in every state, because the failed and cleared states below wait for these fragments to
    // be gone.
    updateFragments();
    m_playTimer.update(dt);

    switch (m_gameState) {
        case GAME_INTRO:
            return;
        case GAME_FAILED:
            // If the knife's picture could not be created, the layer is already empty and the
            // offer comes on the next update.
            if (m_fragLayer->getChildrenCount() == 0) {
                G_GameRun::getShared()->m_runState = G_GameRun::RUN_REVIVE_OFFER;
            }
            return;
        case GAME_CLEARED:
            if (m_fragLayer->getChildrenCount() == 0) {
                // The listener gets the number of the stage just finished; m_stage rises later, in
                // doNextStage.
                if (m_listener) m_listener->showStageReward(m_stage);
                G_GameRun::getShared()->m_runState = G_GameRun::RUN_NEXT_STAGE;
            }
            return;
        default:
            break;
    }
    // Both sides are tested against the same rotation, the one left by the previous update; the
    // target turns only afterwards.
    updateShoot();
    updateSpin();
}

void G_KnifeGame::updateSpin() {
    m_spinSpeed += m_spinStep;
    // The sign of the step tells which side the speed comes from. Overshoot or rounding is cut to
    // the exact target, and a zero step then keeps the speed steady.
    if ((m_spinStep > 0 && m_spinSpeed >= m_spinTarget) || (m_spinStep < 0 && m_spinSpeed <= m_spinTarget)) {
        m_spinSpeed = m_spinTarget;
        m_spinStep = 0;
    }
    m_target->setRotation(fold360(m_target->getRotation() + m_spinSpeed));
    m_spinHold -= 1;
    if (m_spinHold <= 0) changeTargetAngle();
}

void G_KnifeGame::changeTargetAngle() {
    auto randomSpeed = [] {
        // w runs from -1.0 to 0.9 and is pushed away from zero, giving -2.5 to -1.5 or 1.6 to 2.4
        // degrees per update, so the target never nearly stops.
        float w = tenths(20) - 1.0f;
        return w > 0 ? w + 1.5f : w - 1.5f;
    };
    auto either = [] { return rnd(2) != 0 ? 2.5f : -2.5f; };
    float v;
    int hold;
    int ramp = 10;
    if (m_stage == 0) {
        v = either();
        // A hold of 100000 updates keeps one direction for practically the whole stage.
        hold = 100000;
    } else if (m_stage == 1) {
        // Turns against the direction kept from stage 0, which is why initStageInfo leaves
        // m_spinDir alone.
        v = m_spinDir > 0 ? -2.5f : 2.5f;
        hold = 100000;
    } else if (m_stage == 2) {
        v = either();
        hold = 300;
    } else if (m_stage == 3) {
        v = either();
        hold = G_Tools::getRandom(150, 300);
    } else if (m_stage == 4) {
        v = randomSpeed();
        hold = G_Tools::getRandom(150, 300);
    } else if (m_stage == 5) {
        v = randomSpeed();
        hold = G_Tools::getRandom(150, 300);
        ramp = rnd(30) / 10 + 5;
    } else {
        v = randomSpeed();
        // The shortest hold, 10 updates, still exceeds the longest ramp of 7 here, so each speed
        // is reached before the next change.
        hold = G_Tools::getRandom(10, 150);
        ramp = rnd(30) / 10 + 5;
    }
    m_spinDir = v > 0.01f ? 1 : (v < -0.01f ? -1 : 0);
    m_spinTarget = v;
    m_spinHold = hold;
    // From rest to 2.5 with a ramp of 10, the speed grows by 0.25 per update.
    m_spinStep = (v - m_spinSpeed) / static_cast<float>(ramp);
}

void G_KnifeGame::updateShoot() {
    updateShootSide(0);
    updateShootSide(1);
}

void G_KnifeGame::updateShootSide(int side) {
    // A knife in the air stands still once the stage has failed or been cleared, also when the
    // other knife ended it earlier in this update.
    if (m_gameState != GAME_PLAYING || m_throwerState[side] != THROWER_FLYING) return;
    eng::Sprite* k = m_knife[side];
    float x = k->getPosition().x;
    // Mirrored so that both sides read as the left one: the knife comes from -x towards 0.
    float m = side == 0 ? x : -x;
    // Stuck knives are tested first: a collision ends the flight before it can cut a fruit or
    // score on the target.
    if (m > -170.0f && checkShootKnife(side)) return;
    if (m > -150.0f) checkShootFruit(side);
    if (m >= -120.0f) {
        checkShootTarget(side);
        setKnifeReady(side);
        return;
    }
    m += kThrowStep;
    // However long the step, the knife stops at the rim for one update. The next call then passes
    // all three limits, so the knife and fruit tests run at least once before it sticks.
    if (m > -120.0f) m = -119.0f;
    k->setPositionX(side == 0 ? m : -m);
}

float G_KnifeGame::getKnifeAngle(const eng::Node* knife) const {
    // Undoes addStuckKnife and adds the target's turn: a knife placed at 30 has rotation 240, and
    // with the target at 20 the result is 270 - 20 - 240 = 10. getFruitAngle does the same from
    // 90.
    return fold360(270.0f - m_target->getRotation() - knife->getRotation());
}

float G_KnifeGame::getFruitAngle(const eng::Node* fruit) const {
    return fold360(90.0f - m_target->getRotation() - fruit->getRotation());
}

bool G_KnifeGame::checkShootKnife(int side) {
    for (eng::Node* n : m_knifeLayer->getChildren()) {
        float a = getKnifeAngle(n);
        // Knives from the left arrive at 180 degrees, those from the right at 0, where the window
        // of 8 degrees either way wraps around and needs two tests.
        bool inWindow = side == 0 ? (a >= 172.0f && a <= 188.0f) : (a < 8.0f || a > 352.0f);
        if (!inWindow) continue;
        eng::Sprite* k = m_knife[side];
        // Hiding the knife is also the mark by which doRevive finds the side to refill.
        k->setVisible(false);
        addFragments_knife(k->getPosition(), side);
        m_gameState = GAME_FAILED;
        playEffect(MUSIC_EF_KNIFE_ERRORHIT);
        return true;
    }
    return false;
}

bool G_KnifeGame::checkShootFruit(int side) {
    int cut = 0;
    for (eng::Node* n : m_fruitLayer->getChildren()) {
        if (!n->isVisible()) continue;
        float a = getFruitAngle(n);
        bool inWindow = side == 0 ? (a >= 167.0f && a <= 193.0f) : (a < 13.0f || a > 347.0f);
        if (!inWindow) continue;
        // Hidden at once so that it cannot be cut twice, but removed only after the loop, since
        // removing it here would change the list being walked.
        n->setVisible(false);
        // The halves live in a layer that does not turn, so they start from the world angle, not
        // the fruit's own.
        addFragments_fruit(onRim(a, kFruitRadius), n->getTag());
        m_score += 5;
        m_fruitsHit += 1;
        playEffect(MUSIC_EF_KNIFE_FRUIT1 + rnd(3));
        if (cut < kSlotCnt) m_cutFruits[cut++] = n;
    }
    for (int i = 0; i < cut; ++i) m_fruitLayer->removeChild(m_cutFruits[i]);
    return cut > 0;
}

void G_KnifeGame::checkShootTarget(int side) {
    // 1. Sparks where the knife arrives.
    eng::Particles* sparks = eng::Particles::create(G_Tools::makeStr("img/%s%d.plist", "knife/knife_hit", m_skin));
    if (sparks) {
        sparks->setAutoRemoveWhenDone(true);
        if (side == 0) {
            sparks->setPosition(-100, 0);
            sparks->setScaleX(-1);
        } else {
            sparks->setPosition(100, 0);
        }
        addChild(sparks, 1000);
    }

    // 2. The knife sticks where it arrived (world angle 180 from the left, 0 from the right).
    float r = m_target->getRotation();
    // Adding r turns the world angle into the target's frame: with r at 20, a knife from the left
    // is stored at 200 and shows at 200 - 20 = 180.
    addStuckKnife(side == 0 ? r + 180.0f : r);

    // 3.-4. Score and achievements.
    m_score += getHitScore(m_stage);
    // Rounds run under another mode index add nothing to these achievements.
    if (G_GameRun::getShared()->m_modeIdx == kKnifeMode) {
        G_GDAchi* achi = G_GD::getShared()->getAchi();
        achi->addValue(ACHI_KNIFE_0, 1, false);
        achi->addValue(ACHI_KNIFE_1, 1, false);
        achi->addValue(ACHI_KNIFE_2, 1, true);
    }

    int s = m_skin;
    if (m_knivesLeft > 0) {
        // 5. The target shakes and goes on.
        playTarget(3 * s + 1, false);
        // A second hit during a shake replaces it. The moves go to absolute positions, so the
        // target still ends at 0, and the new callback restores the idle loop the old one would
        // have.
        m_target->stopAllActions();
        float push = side == 0 ? 10.0f : -10.0f;
        m_target->runAction(eng::Sequence::create({
            eng::MoveTo::create(0.1, eng::Vec2(push, 0)),
            eng::MoveTo::create(0.1, eng::Vec2(0, 0)),
            eng::CallFunc::create([this, s] { playTarget(3 * s, true); }),
        }));
        // Relies on the sound list holding three hit sounds per skin in a row: skin 2 picks
        // offsets 6 to 8.
        playEffect(MUSIC_EF_KNIFE_TARGET0_1 + 3 * s + rnd(3));
        return;
    }
    // 6. The last knife: the target breaks.
    m_target->stopAllActions();
    playTarget(3 * s + 2, false);
    doTargetFruitBoom();
    // The knife that has just landed is in the layer by now and flies off with the others.
    doTargetKnifeBoom();
    addFragments_target(side);
    m_gameState = GAME_CLEARED;
    if (s != 0) {
        playEffect(MUSIC_EF_KNIFE_HIT_LAST_BOSS);
        playEffect(MUSIC_EF_KNIFE_PASS_BOSS);
    } else {
        playEffect(MUSIC_EF_KNIFE_HIT_LAST);
    }
}

// ---- break, fragments, gold -------------------------------------------------------------------

void G_KnifeGame::flyOff(eng::Node* n, float angle) {
    int r = rnd(720);
    // Gives at least one full turn either way: r = 400 turns by 400 degrees, r = 100 by 100 - 720
    // = -620.
    float turn = r > 360 ? static_cast<float>(r - 360 + 360) : static_cast<float>(r - 360 - 360);
    float d = static_cast<float>(500 + rnd(100));
    n->stopAllActions();
    n->runAction(eng::Spawn::create({
        eng::RotateBy::create(0.5, turn),
        eng::MoveBy::create(0.5, onRim(angle, d)),
    }));
}

void G_KnifeGame::doTargetFruitBoom() {
    // The target's rotation is left out because the move happens inside the turning layer, where
    // the fruit's own angle already points outwards.
    for (eng::Node* n : m_fruitLayer->getChildren()) flyOff(n, 90.0f - n->getRotation());
}

void G_KnifeGame::doTargetKnifeBoom() {
    for (eng::Node* n : m_knifeLayer->getChildren()) flyOff(n, 270.0f - n->getRotation());
}

void G_KnifeGame::addFragment(eng::Node* n, const eng::Vec2& velocity, const eng::Vec2& accel, float spin) {
    m_fragLayer->addChild(n);
    FragmentInfo f;
    f.m_node = n;
    f.m_velocity = velocity;
    f.m_accel = accel;
    f.m_spin = spin;
    m_frags.push_back(f);
}

void G_KnifeGame::addFragments_fruit(const eng::Vec2& at, int kind) {
    for (int half = 1; half <= 2; ++half) {
        eng::Sprite* s = eng::Sprite::create(G_Tools::makeStr("img/%s%d_%d.png", "knife/knife_fruit", kind, half));
        float rotation = static_cast<float>(rnd(360));
        // Speeds are units per update: rising at 20 with a pull of -2, a half climbs 20 + 18 + ...
        // + 2 = 110 before it falls.
        eng::Vec2 v(tenths(200) - 10.0f, tenths(50) + 20.0f);
        eng::Vec2 acc(0, -(tenths(10) + 2.0f));
        float w = tenths(100) - 5.0f;
        float spin = w > 0 ? w + 10.0f : w - 10.0f;
        // Checked only after the random draws, so a missing picture does not shift the numbers
        // drawn after it.
        if (!s) continue;
        s->setPosition(at);
        s->setRotation(rotation);
        addFragment(s, v, acc, spin);
    }
    addGoldFly(at, 5);
}

void G_KnifeGame::addFragments_target(int side) {
    float sign = side == 0 ? 1.0f : -1.0f;   // pieces fly away from the thrower
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* s = eng::Sprite::create(G_Tools::makeStr("img/%s%d_%d.png", "knife/target_", m_skin, i));
        float rotation = static_cast<float>(rnd(360));
        eng::Vec2 v(sign * (tenths(50) + 10.0f), tenths(50) + 10.0f);
        eng::Vec2 acc(0, -(tenths(10) + 1.0f));
        float w = tenths(80) - 4.0f;
        float spin = w > 0 ? w + 8.0f : w - 8.0f;
        if (!s) continue;
        s->setPosition(0, 0);
        s->setRotation(rotation);
        addFragment(s, v, acc, spin);
    }
    addGoldFly(eng::Vec2(0, 0), 10);
}

void G_KnifeGame::addFragments_knife(const eng::Vec2& at, int side) {
    eng::Sprite* s = eng::Sprite::create(kKnifeImage);
    float sign = sideSign(side);   // bounces back towards its thrower
    eng::Vec2 v(sign * (tenths(50) + 5.0f), tenths(50) + 20.0f);
    eng::Vec2 acc(0, -(tenths(10) + 2.0f));
    float w = tenths(100) - 5.0f;
    float spin = w > 0 ? w + 20.0f : w - 20.0f;
    if (!s) return;
    s->setPosition(at);
    s->setRotation(side == 0 ? 90.0f : -90.0f);
    addFragment(s, v, acc, spin);
}

void G_KnifeGame::updateFragments() {
    // Compacts the list in place: keep never passes i, so no entry is overwritten before it has
    // been read.
    size_t keep = 0;
    for (size_t i = 0; i < m_frags.size(); ++i) {
        FragmentInfo f = m_frags[i];
        eng::Node* n = f.m_node;
        eng::Vec2 p = n->getPosition();
        p.x += f.m_velocity.x;
        p.y += f.m_velocity.y;
        n->setPosition(p);
        n->setRotation(n->getRotation() + f.m_spin);
        f.m_velocity.x += f.m_accel.x;
        f.m_velocity.y += f.m_accel.y;
        if (p.y < kBottomY) {
            // The layer may hold the last reference, so the entry is dropped in the same pass and
            // its pointer is not used again.
            n->removeFromParent();
            continue;
        }
        m_frags[keep++] = f;
    }
    m_frags.resize(keep);
}

void G_KnifeGame::addGoldFly(const eng::Vec2& point, int n) {
    // The gold is the player's at once, whether or not its icon can be shown.
    G_GD::getShared()->getBase()->addMoney(G_GDBase::MONEY_GOLD, n, true);
    eng::Sprite* s = eng::Sprite::create(kGoldImage);
    if (!s) return;
    s->setPosition(point);
    s->setScale(0.5f);
    m_goldLayer->addChild(s);
    eng::Label* label = eng::Label::createTTF(G_Tools::makeStr("+%d", n), kGoldFont, 54);
    if (label) {
        label->setTextColor(eng::Color4B(255, 255, 0, 255));
        label->setAnchorPoint(eng::Vec2(0, 0.5f));
        const eng::Size& size = s->getContentSize();
        label->setPosition(size.width + 3, size.height * 0.5f);
        s->addChild(label);
    }
    // The icon rises for 0.8 s, sheds its label, then takes 0.5 s to reach m_goldTarget, a point
    // in the gold layer's coordinates.
    s->runAction(eng::Sequence::create({
        eng::Spawn::create({eng::MoveTo::create(0.5, point + eng::Vec2(0, 60)), eng::ScaleTo::create(0.5, 0.55f)}),
        eng::Spawn::create({eng::MoveTo::create(0.3, point + eng::Vec2(0, 100)), eng::ScaleTo::create(0.3, 0.5f)}),
        eng::CallFunc::create([label] {
            // The plain pointer holds because the label is the icon's child and this action ends
            // with the icon.
            if (label) label->removeFromParent();
        }),
        eng::MoveTo::create(0.5, m_goldTarget),
        eng::RemoveSelf::create(),
    }));
}

}  // namespace Y_Arcade
