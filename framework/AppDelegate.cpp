/*
 * Connects the engine's life cycle to the game: start() builds the delegate, whose launch callback
 * prepares the director's view and timing and runs the root scene, and the background and
 * foreground callbacks stop and restart the loop.
 */
#include "framework/AppDelegate.h"

#include <memory>

#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/View.h"
#include "framework/G_GameScene.h"

namespace Y_Arcade {

namespace {
constexpr int kAndroidDebug = 3;

// A function-local static is built on first use, so start() does not depend on the order in which
// globals of different files are initialised.
std::unique_ptr<AppDelegate>& delegateOwner() {
    static std::unique_ptr<AppDelegate> s_owner;
    return s_owner;
}
}  // namespace

void AppDelegate::initContextAttrs() {
    eng::ContextAttrs attrs;
    attrs.red = 8;
    attrs.green = 8;
    attrs.blue = 8;
    attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    attrs.multisampling = 0;
    eng::View::setContextAttrs(attrs);
}

bool AppDelegate::didFinishLaunching() {
    eng::Director* director = eng::Director::instance();
    if (!director->getView()) {
        eng::View* view = eng::View::create("runner");
        if (!view) return false;
        director->setView(view);
    }
    director->setShowStats(false);
    director->setFrameInterval(0.02);
    director->getView()->setDesignResolution(1024, 576, eng::ResolutionPolicy::ExactFit);

    G_GameScene* scene = G_GameScene::create();
    if (!scene) return false;
    director->runWithScene(scene);
    return true;
}

void AppDelegate::start() {
    eng::androidLog(kAndroidDebug, "main", "eng_app_init");
    auto& owner = delegateOwner();
    // Emptied first: reset(new AppDelegate()) alone would construct the new delegate while the old
    // one still existed.
    owner.reset();
    owner.reset(new AppDelegate());
}

void AppDelegate::didEnterBackground() { eng::Director::instance()->stopLoop(); }

void AppDelegate::willEnterForeground() { eng::Director::instance()->startLoop(); }

}  // namespace Y_Arcade
