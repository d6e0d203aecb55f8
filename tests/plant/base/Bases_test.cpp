// The plant scene and layer bases: the singletons they bind, the scene's per-frame clock (flowers
// and sound cool-downs, also during a paused battle), the purge on exit, the layer's 0.8-scaled
// 1280 x 720 space and its touch hooks.
#include "eng/Director.h"
#include "eng/TextureCache.h"
#include "eng/TouchListener.h"
#include "eng/host.h"
#include "eng/ui/Widget.h"
#include "plant/PlantTestSupport.h"
#include "plant/base/LayerBase.h"
#include "plant/base/SceneBase.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/data/GameMusic.h"
#include "testing/ImageFiles.h"

namespace {

// The creation pattern of the plant screens: construct, init, autorelease (null on failure).
template <class T>
T* make() {
    // Ownership passes to the engine's pool only after init succeeds, so a caller that keeps the
    // object must attach it to a parent or hand it to the director.
    T* p = new T();
    if (p->init()) {
        p->autorelease();
        return p;
    }
    // A failed object never reached the pool, so it is deleted here directly and nothing releases
    // it a second time.
    delete p;
    return nullptr;
}

// Each hook appends its letter, so the exact string "DV" shows both the order and that each hook
// ran once. A base init that also called them would lengthen the string.
class ProbeScene : public SceneBase {
public:
    static ProbeScene* create() { return make<ProbeScene>(); }
    bool init() override {
        if (!SceneBase::init()) return false;
        initData();
        initView();
        return true;
    }
    void initData() override { order += "D"; }
    void initView() override { order += "V"; }
    std::string order;
};

// Stores each touch by two routes: divided by kShowScale, and converted through the node's own
// transform. The two agree only once adjustPos has placed the layer.
class ProbeLayer : public LayerBase {
public:
    static ProbeLayer* create() { return make<ProbeLayer>(); }
    bool init() override {
        if (!LayerBase::init()) return false;
        registerTouch();
        initData();
        initView();
        return true;
    }
    bool onTouchBegan(eng::Touch* t, eng::Event*) override {
        began.push_back(t->location() / kShowScale);
        local.push_back(convertToNodeSpace(t->location()));
        return true;
    }
    void onTouchEnded(eng::Touch*, eng::Event*) override { ++ended; }
    GameData* gameData() const { return m_gameData; }
    eng::Director* director() const { return m_director; }
    std::vector<eng::Vec2> began, local;
    int ended = 0;
};

class BasesTest : public planttest::PlantFixture {
protected:
    // The engine is reset first, while the fixture underneath is still set up.
    void TearDown() override {
        eng::host::resetAll();
        PlantFixture::TearDown();
    }
};

TEST_F(BasesTest, SceneBindsTheSingletonsAndRunsTheGameClockEveryFrame) {
    ProbeScene* scene = ProbeScene::create();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->order, "DV");
    EXPECT_EQ(scene->getGameMusic(), GameMusic::getInstance());
    EXPECT_EQ(scene->getFileData(), FileData::getInstance());
    EXPECT_TRUE(scene->isUpdateScheduled());

    eng::Director::instance()->runWithScene(scene);
    // These two asserts are preconditions: without a cool-down really running, the later check for
    // 0 or less would pass on its own.
    ASSERT_GT(GameMusic::getInstance()->playCreateSunEffectMusic(), 0);
    ASSERT_GT(GameMusic::getInstance()->getCoolDown(15), 0.0f);
    GameData::getInstance()->setIsPause(true);   // a paused battle does not stop the clock
    FileData* fd = FileData::getInstance();
    eng::host::step(1);   // the scene enters; its update runs from the next frame
    // 50 frames of 0.02 s make exactly the 1 s of the first unit, so a scene that missed updates
    // would still show 0.
    eng::host::step(50);
    EXPECT_EQ(fd->m_flowerVal[0], 1);   // the sun flower made a unit in 1 s
    EXPECT_LE(GameMusic::getInstance()->getCoolDown(15), 0.0f);   // counted down
    // The clock accumulates: 50 + 150 frames are 4 s, hence 4 units in all.
    eng::host::step(150);
    EXPECT_EQ(fd->m_flowerVal[0], 4);
}

TEST_F(BasesTest, LeavingTheStageDropsUnusedTextures) {
    ASSERT_TRUE(eng::testing::writePng(dir + "res/imgs/probe.png", 8, 8));
    // Makes the relative name used below resolve to the file just written.
    eng::Files::shared()->addSearchPath(dir + "res/");
    eng::Director::instance()->runWithScene(ProbeScene::create());
    eng::host::step(1);
    ASSERT_NE(eng::TextureCache::shared()->add("imgs/probe.png"), nullptr);
    // Exactly one texture, so the scene itself loaded none and the final 0 can only mean that the
    // probe was purged.
    ASSERT_EQ(eng::TextureCache::shared()->count(), 1u);
    eng::host::step(1);
    eng::Director::instance()->replaceScene(eng::Scene::create());
    // The replacement is carried out in this frame, and the old scene's exit with it.
    eng::host::step(1);
    EXPECT_EQ(eng::TextureCache::shared()->count(), 0u);
}

TEST_F(BasesTest, LayerCoversTheScreenAtPointEightScale) {
    ProbeLayer* layer = ProbeLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->gameData(), GameData::getInstance());
    EXPECT_EQ(layer->director(), eng::Director::instance());
    EXPECT_EQ(layer->getLayerSize().width, 1280);
    layer->adjustPos();
    // Half of what scaling takes away: (1280 - 1024) / 2 = 128 and (720 - 576) / 2 = 72. The layer
    // shrinks about its centre, so this offset brings its lower left corner back to the origin.
    EXPECT_EQ(layer->getPosition().x, -128);
    EXPECT_EQ(layer->getPosition().y, -72);
    EXPECT_FLOAT_EQ(layer->getScale(), 0.8f);
    struct Case {
        eng::Vec2 design, local;
    };
    // Design points divided by 0.8, for example 512 / 0.8 = 640 and 288 / 0.8 = 360; the corners
    // show that no offset is left over.
    const Case cases[] = {{{512, 288}, {640, 360}}, {{0, 0}, {0, 0}}, {{1024, 576}, {1280, 720}}};
    for (const Case& c : cases) {
        const eng::Vec2 p = layer->convertToNodeSpace(c.design);
        EXPECT_NEAR(p.x, c.local.x, 1e-3);
        EXPECT_NEAR(p.y, c.local.y, 1e-3);
        const eng::Vec2 back = layer->convertToWorldSpace(c.local);
        EXPECT_NEAR(back.x, c.design.x, 1e-3);
        EXPECT_NEAR(back.y, c.design.y, 1e-3);
    }
}

TEST_F(BasesTest, RegisteredTouchesReachTheSubclassHooksAndAreSwallowed) {
    eng::Scene* scene = eng::Scene::create();
    auto* below = eng::ui::Widget::create();
    // Covers the whole design area from the origin, so the tap at (512, 288) lies inside it and
    // only swallowing can keep its count at 0.
    below->setContentSize({1024, 576});
    below->setAnchorPoint({0, 0});
    below->setTouchEnabled(true);
    int belowTouches = 0;
    below->setTouchListener([&](eng::Ref*, eng::ui::TouchPhase) { ++belowTouches; });
    scene->addChild(below);
    ProbeLayer* layer = ProbeLayer::create();
    layer->adjustPos();
    scene->addChild(layer, 1);
    ASSERT_NE(layer->getTouchListener(), nullptr);
    EXPECT_TRUE(layer->getTouchListener()->isSwallow());
    eng::Director::instance()->runWithScene(scene);
    eng::host::step(1);
    eng::host::tap(1, 512, 288);
    eng::host::step(1);
    ASSERT_EQ(layer->began.size(), 1u);
    EXPECT_NEAR(layer->began[0].x, 640, 1e-3);
    EXPECT_NEAR(layer->began[0].y, 360, 1e-3);
    EXPECT_NEAR(layer->local[0].x, 640, 1e-3);
    EXPECT_EQ(layer->ended, 1);
    EXPECT_EQ(belowTouches, 0);
}

}  // namespace
