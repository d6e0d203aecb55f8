// The headless host interface without the library: configuration, a clean boot failure, stepping
// and the full reset.
#include <gtest/gtest.h>

#include "eng/Clock.h"
#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "eng/View.h"
#include "eng/host.h"
#include "testing/TempDir.h"

using namespace eng;

namespace {

// Drives the host entry points and reads the outcome back through the shared Files, Director,
// clock and log. A test first calls configure with a resource folder, a writable folder and a
// frame size, then boots, maps points or steps frames. That state outlives a single test, so
// TearDown resets it while the temporary folder still exists.
class Host : public ::testing::Test {
protected:
    void TearDown() override { host::resetAll(); }
    eng::testing::TempDir dir;
};

TEST_F(Host, BootFailsCleanlyWithoutTheAppsNativeEntry) {
    host::configure(host::Config{dir.path(), dir.file("w"), 2048, 1152});
    clearLog();
    EXPECT_FALSE(host::boot());
    // An ASSERT, because back() on an empty log would be undefined.
    ASSERT_FALSE(logLines().empty());
    EXPECT_NE(logLines().back().find("eng_app_init"), std::string::npos);
    EXPECT_EQ(Files::shared()->getResourceRoot(), dir.path());
    EXPECT_EQ(Files::shared()->getWritablePath(), dir.file("w/"));
}

TEST_F(Host, ConfigureMakesATemporaryWritableFolderWhenNoneIsGiven) {
    host::configure(host::Config{dir.path(), "", 1024, 576});
    const std::string w = Files::shared()->getWritablePath();
    EXPECT_FALSE(w.empty());
    EXPECT_EQ(w.back(), '/');
    EXPECT_TRUE(Files::shared()->directoryExists(w));
    EXPECT_NE(w, dir.path());
}

TEST_F(Host, ScreenPointsMapThroughTheExactFitView) {
    View* v = View::create("runner");
    // The view is set before configure, which passes the frame size on to it.
    Director::instance()->setView(v);
    host::configure(host::Config{dir.path(), dir.path(), 2048, 864});
    EXPECT_EQ(v->frameSize(), (Size{2048, 864}));
    v->setDesignResolution(1024, 576, ResolutionPolicy::ExactFit);
    EXPECT_EQ(v->screenToDesign(Vec2{2048, 864}), (Vec2{1024, 576}));
    // Each axis scales on its own: x by 1024/2048 = 1/2 and y by 576/864 = 2/3, so (1024, 432)
    // becomes (512, 288).
    EXPECT_EQ(v->screenToDesign(Vec2{1024, 432}), (Vec2{512, 288}));
    EXPECT_EQ(v->designToScreen(Vec2{512, 288}), (Vec2{1024, 432}));
    EXPECT_EQ(Director::instance()->winSize(), (Size{1024, 576}));
}

TEST_F(Host, StepReportsTheEndAndResetAllStartsAfresh) {
    host::configure(host::Config{dir.path(), dir.path(), 1024, 576});
    Director::instance()->runWithScene(Scene::create());
    EXPECT_TRUE(host::step(3));
    EXPECT_EQ(Director::instance()->frameNumber(), 3u);
    Director::instance()->end();
    // Of the five frames asked for one still runs, taking the counter from 3 to 4; it carries out
    // the end and step reports false.
    EXPECT_FALSE(host::step(5));
    EXPECT_EQ(Director::instance()->frameNumber(), 4u);

    Files::shared()->addSearchPath("extra");
    clock::setFixed(12345);
    log("something");
    host::resetAll();
    EXPECT_TRUE(logLines().empty());
    EXPECT_EQ(Files::shared()->searchPaths(), (std::vector<std::string>{dir.path()}));
    EXPECT_NE(clock::now(), 12345);
    EXPECT_FALSE(Director::instance()->hasEnded());
    EXPECT_EQ(Director::instance()->frameNumber(), 0u);
    Director::instance()->runWithScene(Scene::create());
    EXPECT_TRUE(host::step(1));
    EXPECT_NE(Director::instance()->runningScene(), nullptr);
}

}  // namespace
