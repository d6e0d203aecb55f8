// The bonus game over a hand-built save, in a holder drawn at 0.8 as the home is, stepped frame
// by frame with taps through the engine at design points (a canvas point times 0.8): the build,
// hits only on a zombie standing still, the fifth hit's fall, the loot's kinds, amounts, landing,
// tap and automatic collection, the rope at rest, the tip, the gifts and closing; and a piece on its
// own, reporting its arrival to a recording listener.
#include <cmath>
#include <set>
#include <vector>

#include "eng/host.h"
#include "eng/Sprite.h"
#include "eng/ui/TextAtlas.h"
#include "eng/ui/Widget.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/lawn/LawnFixture.h"
#include "plant/mini/LineZomb.h"
#include "plant/mini/LootGold.h"
#include "plant/mini/LootListener.h"
#include "plant/mini/MiniGameLayer.h"
#include "plant/popups/MoneyGift.h"
#include "plant/popups/SunShineGift.h"

namespace planttest {
namespace {

// The opener's canvas: a plant layer shown at 0.8 on the design screen.
class Holder : public LayerBase {
public:
    Holder() = default;
};

class BonusGameTest : public LawnFixture {
protected:
    MiniGameLayer* open(int tipStep = -1, int money = 0, int sun = 1000) {
        SaveFields f;
        f.tipStep = tipStep;
        f.money = money;
        f.sun = sun;
        putSave(f.bytes());
        FileData::getInstance()->read();
        GameData::getInstance()->reset();
        holder = LayerBase::make<Holder>();
        holder->adjustPos();
        mini = MiniGameLayer::create();
        holder->addChild(mini);
        stage(holder);
        return mini;
    }
    static void step(int n = 1) { eng::host::step(n); }
    static void tapAt(eng::Vec2 canvas) {
        eng::host::tap(1, canvas.x * 0.8f, canvas.y * 0.8f);
        step();
    }
    // Steps until every piece of the list lies on the ground (at most 2 s).
    void landAll() {
        for (int f = 0; f < 100; ++f) {
            bool flying = false;
            for (LootGold* p : mini->getLoot()) flying |= p->getState() == LootGold::STATE_FLY;
            if (!flying) return;
            step();
        }
    }
    static FileData* fd() { return FileData::getInstance(); }

    Holder* holder = nullptr;
    MiniGameLayer* mini = nullptr;
};

TEST_F(BonusGameTest, BuildsThreeHangingZombiesTheTargetsAndThePurses) {
    open(-1, 42, 777);
    EXPECT_EQ("777", mini->getSunLabel()->getString());
    EXPECT_EQ("42", mini->getMoneyLabel()->getString());
    EXPECT_FALSE(mini->getTipPanel()->isVisible());
    // The icons 230 and 315 of the two plates on the top bar.
    EXPECT_EQ(eng::Vec2(750, 660), mini->getSunTarget());
    EXPECT_EQ(eng::Vec2(1030, 660), mini->getMoneyTarget());
    for (int k = 0; k < 3; ++k) {
        LineZomb* z = mini->getZombie(k);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(eng::Vec2(320.0f * (k + 1), 770), z->getPosition());
        EXPECT_EQ(LineZomb::STATE_STAND, z->getState());
        EXPECT_EQ(eng::Vec2(320.0f * (k + 1), 510), z->getHitPoint());   // rope 300 long, body 40 up
        ASSERT_NE(z->getShadow(), nullptr);
        EXPECT_EQ(eng::Vec2(320.0f * (k + 1), 180), z->getShadow()->getPosition());
    }
    // The purses follow a change within the frame.
    fd()->addMoney(8);
    step();
    EXPECT_EQ("50", mini->getMoneyLabel()->getString());
}

TEST_F(BonusGameTest, OnlyAZombieStandingStillTakesHitsAndTheFifthKnocksItDown) {
    open();
    LineZomb* z = mini->getZombie(0);
    // A tap 60 away or more misses.
    tapAt(z->getHitPoint() + eng::Vec2{60, 0});
    EXPECT_EQ(0, z->getHitCount());
    EXPECT_TRUE(mini->getLoot().empty());
    size_t loot = 0;
    for (int h = 1; h <= 5; ++h) {
        tapAt(z->getHitPoint());   // the rope swings: the point moves with it
        EXPECT_EQ(h, z->getHitCount());
        EXPECT_GE(mini->getLoot().size(), loot + 2) << h;
        EXPECT_LE(mini->getLoot().size(), loot + 4) << h;
        loot = mini->getLoot().size();
        if (h == 5) break;
        EXPECT_EQ(LineZomb::STATE_HIT, z->getState());
        // Playing "hit" it takes no hit.
        tapAt(z->getHitPoint());
        EXPECT_EQ(h, z->getHitCount());
        EXPECT_EQ(loot, mini->getLoot().size());
        step(25);   // "hit" lasts 0.4 s
        ASSERT_EQ(LineZomb::STATE_STAND, z->getState()) << h;
    }
    EXPECT_EQ(LineZomb::STATE_FLY, z->getState());
    // Falling 10 points a frame down to the ground line 260, then dying.
    int frames = 0;
    const float fallFrom = z->getZombie()->getPosition().y;
    while (z->getState() == LineZomb::STATE_FLY && frames < 100) {
        tapAt(z->getHitPoint());   // falling, it takes no hit
        ++frames;
    }
    EXPECT_EQ(int(std::ceil((fallFrom - (260 - 770)) / 10)), frames);
    EXPECT_EQ(LineZomb::STATE_DIE, z->getState());
    EXPECT_FLOAT_EQ(260 - 770, z->getZombie()->getPosition().y);
    EXPECT_EQ(5, z->getHitCount());
    step(35);   // "die" lasts 0.6 s
    EXPECT_EQ(LineZomb::STATE_DEAD, z->getState());
    EXPECT_TRUE(z->getShadow()->isVisible());
    step(80);   // 1.5 s, then a fade of 0.5 s
    EXPECT_EQ(LineZomb::STATE_FADED, z->getState());
    EXPECT_FALSE(z->getShadow()->isVisible());
    step(30);
    EXPECT_FALSE(z->getZombie()->isVisible());
    tapAt(z->getHitPoint());
    EXPECT_EQ(5, z->getHitCount());
    // The other two were never touched.
    EXPECT_EQ(0, mini->getZombie(1)->getHitCount());
    EXPECT_EQ(0, mini->getZombie(2)->getHitCount());
}

TEST_F(BonusGameTest, PiecesOfAHitLandOnTheGroundAndATapCollectsOnlyAGroundedOne) {
    open(-1, 0, 1000);
    LineZomb* z = mini->getZombie(1);
    const eng::Vec2 hit = z->getHitPoint();
    tapAt(hit);
    const std::vector<LootGold*> pieces = mini->getLoot();
    ASSERT_GE(pieces.size(), 2u);
    ASSERT_LE(pieces.size(), 4u);
    for (LootGold* p : pieces) {
        EXPECT_TRUE(p->getKind() == LootGold::KIND_SUN || p->getKind() == LootGold::KIND_COIN);
        EXPECT_GE(p->getDuration(), 0.5f);
        EXPECT_LT(p->getDuration(), 1.0f);
        EXPECT_GE(p->getLandX(), std::floor(hit.x) - 100);
        EXPECT_LE(p->getLandX(), hit.x + 99);
        EXPECT_GE(p->getGroundY(), 150);
        EXPECT_LT(p->getGroundY(), 270);
        EXPECT_EQ(312 - int(p->getGroundY()), p->getLocalZOrder());
    }
    // A tap on a piece still in flight does nothing (the zombie plays its hit).
    step(2);
    LootGold* first = pieces.front();
    ASSERT_EQ(LootGold::STATE_FLY, first->getState());
    tapAt(first->getPosition());
    EXPECT_EQ(LootGold::STATE_FLY, first->getState());
    EXPECT_EQ(1, z->getHitCount());
    landAll();
    for (LootGold* p : pieces) {
        EXPECT_EQ(LootGold::STATE_WAIT, p->getState());
        EXPECT_EQ(eng::Vec2(p->getLandX(), p->getGroundY()), p->getPosition());
        EXPECT_GE(p->getDuration(), 3.0f);
        EXPECT_LT(p->getDuration(), 6.0f);
        EXPECT_FLOAT_EQ(p->getLandX(), p->getShadow()->getPosition().x);
    }
    // A tap within 30 of a grounded piece sends it to its counter; it pays on arrival.
    const int kind = first->getKind();
    int others = 0;   // pieces lying within reach of the same tap
    for (LootGold* p : pieces) {
        const eng::Vec2 d = p->getPosition() - first->getPosition();
        if (p != first && d.x * d.x + d.y * d.y < 900) others += p->getKind() == LootGold::KIND_SUN ? 25 * 1000 : 1;
    }
    const eng::Vec2 at = first->getPosition();
    tapAt(at);
    EXPECT_EQ(LootGold::STATE_COLLECT, first->getState());
    step(30);
    const int sun = 1000 + (kind == LootGold::KIND_SUN ? 25 : 0) + others / 1000;
    const int money = (kind == LootGold::KIND_COIN ? 1 : 0) + others % 1000;
    EXPECT_EQ(sun, fd()->getSunShine());
    EXPECT_EQ(money, fd()->getMoney());
    fd()->read();   // saved
    EXPECT_EQ(sun, fd()->getSunShine());
    EXPECT_EQ(money, fd()->getMoney());
}

TEST_F(BonusGameTest, GroundedPiecesCollectThemselvesAfterTheirWaitAndPayTheirKind) {
    open(-1, 5, 100);
    tapAt(mini->getZombie(0)->getHitPoint());
    tapAt(mini->getZombie(2)->getHitPoint());
    int sun = 0, coins = 0;
    std::set<int> kinds;
    for (LootGold* p : mini->getLoot()) {
        kinds.insert(p->getKind());
        (p->getKind() == LootGold::KIND_SUN ? sun : coins) += 1;
    }
    landAll();
    step(300);   // the longest wait is under 6 s, the flight to the counter under 1 s
    for (int f = 0; f < 100 && !mini->getLoot().empty(); ++f) step();
    EXPECT_TRUE(mini->getLoot().empty());
    EXPECT_EQ(100 + 25 * sun, fd()->getSunShine());
    EXPECT_EQ(5 + coins, fd()->getMoney());
    fd()->read();
    EXPECT_EQ(100 + 25 * sun, fd()->getSunShine());
    EXPECT_EQ(5 + coins, fd()->getMoney());
}

TEST_F(BonusGameTest, TheRopeHangsStillUntilHitThenSwingsAndComesToRest) {
    open();
    LineZomb* z = mini->getZombie(2);
    step(50);
    EXPECT_EQ(0, z->getAngle());
    EXPECT_EQ(0, z->getVelocity());
    tapAt(z->getHitPoint());
    step();
    EXPECT_GT(z->getAngle(), 0);   // angle 0: swings to the positive side
    float widest = 0;
    int frames = 0;
    while ((z->getAngle() != 0 || z->getVelocity() != 0) && frames < 5000) {
        widest = std::max(widest, std::fabs(z->getAngle()));
        step();
        ++frames;
    }
    EXPECT_LT(frames, 5000);
    EXPECT_LE(widest, 3.14159265f / 6);
    // The rest window snaps a slow swing near the middle.
    z->setSwing(0.001f, -0.001f);
    z->updateAngle();
    EXPECT_EQ(0, z->getAngle());
    EXPECT_EQ(0, z->getVelocity());
    // The swing is bounded to a sixth of a half turn.
    z->setSwing(0.52f, 0.05f);
    z->updateAngle();
    EXPECT_FLOAT_EQ(3.14159265f / 6, z->getAngle());
    EXPECT_EQ(0, z->getVelocity());
}

TEST_F(BonusGameTest, TheTipShowsUntilTheFirstHitAndThenNeverAgain) {
    open(0);
    ASSERT_TRUE(mini->getTipPanel()->isVisible());
    // The tip panel lies over the zombies: a tap there only dismisses it and shows the finger.
    tapAt(mini->getZombie(1)->getHitPoint());
    EXPECT_EQ(0, mini->getZombie(1)->getHitCount());
    step(20);
    EXPECT_FALSE(mini->getTipPanel()->isVisible());
    ASSERT_NE(mini->getTipFinger(), nullptr);
    EXPECT_EQ(mini->getZombie(1)->getHitPoint(), mini->getTipFinger()->getPosition());
    EXPECT_EQ(1, fd()->m_tipStep_hitZomb);   // in memory only: the file still holds 0
    SaveFields f;
    f.tipStep = 0;
    EXPECT_EQ(f.bytes(), saveBytes());
    tapAt(mini->getZombie(1)->getHitPoint());
    EXPECT_EQ(1, mini->getZombie(1)->getHitCount());
    EXPECT_EQ(nullptr, mini->getTipFinger());
    EXPECT_EQ(0, childrenNamed(mini, "tip_ani"));
    EXPECT_EQ(-1, fd()->m_tipStep_hitZomb);
    fd()->read();
    EXPECT_EQ(-1, fd()->m_tipStep_hitZomb);
}

TEST_F(BonusGameTest, GiftsOpenAboveWithoutListenerAndCloseOnlyRemovesThem) {
    open(-1, 10, 100);
    mini->clickEvent(mini->getSunGiftButton());
    mini->clickEvent(mini->getMoneyGiftButton());
    SunShineGift* sunGift = nullptr;
    MoneyGift* moneyGift = nullptr;
    for (eng::Node* c : mini->getChildren()) {
        if (auto* g = dynamic_cast<SunShineGift*>(c)) sunGift = g;
        if (auto* g = dynamic_cast<MoneyGift*>(c)) moneyGift = g;
    }
    ASSERT_NE(sunGift, nullptr);
    ASSERT_NE(moneyGift, nullptr);
    EXPECT_EQ(1000, sunGift->getLocalZOrder());
    EXPECT_EQ(1000, moneyGift->getLocalZOrder());
    const bool guard = GameData::getInstance()->getIsCanClick();
    moneyGift->clickEvent(moneyGift->getPanel()->getChildByTag(206));
    step();
    EXPECT_EQ(guard, GameData::getInstance()->getIsCanClick());
    EXPECT_EQ(10, fd()->getMoney());
    EXPECT_EQ(mini, sunGift->getParent());
}

TEST_F(BonusGameTest, ClosingCreditsOnlyThePiecesAlreadyArrived) {
    open(-1, 0, 1000);
    tapAt(mini->getZombie(0)->getHitPoint());
    ASSERT_FALSE(mini->getLoot().empty());
    mini->retain();
    mini->clickEvent(mini->getCloseButton());
    step();
    EXPECT_EQ(nullptr, mini->getParent());
    mini->release();
    step(400);
    EXPECT_EQ(0, fd()->getMoney());
    EXPECT_EQ(1000, fd()->getSunShine());
}

// A throw from below the arc's reach (start under ground - height) still flies and lands at its
// time, with a fractional flight time of its own.
TEST_F(BonusGameTest, AThrowFromBelowTheArcLandsOnTimeWithoutNotANumber) {
    open();
    LootGold* piece = LootGold::create();
    ASSERT_NE(piece, nullptr);
    mini->addChild(piece);
    piece->setPosition(eng::Vec2{400, 20});
    piece->launch(mini, nullptr, 450, 269, 0.5f, 120, mini->getSunTarget(), mini->getMoneyTarget());
    for (int f = 0; f < 24; ++f) {
        step();
        ASSERT_TRUE(std::isfinite(piece->getPosition().x) && std::isfinite(piece->getPosition().y)) << f;
        ASSERT_EQ(LootGold::STATE_FLY, piece->getState()) << f;
    }
    step(2);
    EXPECT_EQ(LootGold::STATE_WAIT, piece->getState());
    EXPECT_EQ(eng::Vec2(450, 269), piece->getPosition());
}

// What a piece tells its listener, and when: once, on arrival, with its value already in the purse.
class RecordingLoot : public LootListener {
public:
    void removeLootGold(LootGold* piece) override {
        heard.push_back(piece);
        purseAtCall = piece->getKind() == LootGold::KIND_SUN ? FileData::getInstance()->getSunShine() : FileData::getInstance()->getMoney();
    }
    std::vector<LootGold*> heard;
    int purseAtCall = -1;
};

// No bonus game around it: the piece needs only its listener. It lands, waits, flies into its
// counter by itself, credits its value, tells the listener once and leaves the scene with its shadow.
TEST_F(BonusGameTest, APieceOnItsOwnTellsItsListenerOnceWhenItArrives) {
    putSave(SaveFields().bytes());
    FileData* file = FileData::getInstance();
    file->read();
    const int sun = file->getSunShine(), money = file->getMoney();
    eng::Node* ground = eng::Node::create();
    stage(ground);
    LootGold* piece = LootGold::create();
    ASSERT_NE(piece, nullptr);
    eng::Sprite* shadow = eng::Sprite::create();
    shadow->retain();   // kept past its removal to look at it
    ground->addChild(shadow);
    ground->addChild(piece);
    piece->setPosition(eng::Vec2{400, 300});
    RecordingLoot listener;
    piece->retain();
    piece->launch(&listener, shadow, 450, 269, 0.5f, 120, eng::Vec2{100, 600}, eng::Vec2{900, 600});
    const bool isSun = piece->getKind() == LootGold::KIND_SUN;
    step(30);
    ASSERT_EQ(LootGold::STATE_WAIT, piece->getState());
    EXPECT_TRUE(listener.heard.empty());
    step(400);   // the wait is 3-6 s, the flight to the counter well under one
    ASSERT_EQ(1u, listener.heard.size());
    EXPECT_EQ(piece, listener.heard.front());
    EXPECT_EQ(isSun ? sun + LootGold::kSunValue : money + LootGold::kCoinValue, listener.purseAtCall);
    EXPECT_EQ(isSun ? money : sun, isSun ? file->getMoney() : file->getSunShine());
    EXPECT_EQ(nullptr, piece->getParent());
    EXPECT_EQ(nullptr, shadow->getParent());
    EXPECT_TRUE(ground->getChildren().empty());
    step(100);
    EXPECT_EQ(1u, listener.heard.size());
    piece->release();
    shadow->release();
}

}  // namespace
}  // namespace planttest
