/*
 * Drives the application from outside: it stores a configuration, boots the app through its native
 * entry, steps frames of fixed length, queues input and resets the engine. configure() may be left
 * out, as boot() then applies a default one. The configuration outlives resetAll(), which sets the
 * file paths again so that another boot can follow.
 */
#include "eng/host.h"

#include <ftw.h>
#include <jni.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "eng/Application.h"
#include "eng/AutoreleasePool.h"
#include "eng/Clock.h"
#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Input.h"
#include "eng/Jni.h"
#include "eng/Log.h"
#include "eng/Reset.h"
#include "eng/View.h"

// The library's native entry. Referenced weakly so the layer links without the library; boot()
// then fails cleanly.
extern "C" void eng_app_init(JNIEnv* env) __attribute__((weak));

namespace eng {
namespace host {
namespace {

Config g_config;
bool g_configured = false;
std::vector<std::string> g_tempDirs;

// nftw stops at the first nonzero result, so an entry that cannot be removed ends the walk of that
// directory.
int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

void removeTempDirs() {
    // FTW_DEPTH visits the contents before their directory, which must be empty to be removed.
    // FTW_PHYS does not follow symbolic links, so their targets outside the tree stay untouched.
    for (const auto& d : g_tempDirs) ::nftw(d.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    g_tempDirs.clear();
}

std::string makeTempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/tazzle-run-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable buffer ending in a null.
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) return std::string();
    // The exit handler is registered with the first directory only; it then removes the whole
    // list.
    if (g_tempDirs.empty()) std::atexit(removeTempDirs);
    g_tempDirs.emplace_back(buf.data());
    return g_tempDirs.back();
}

void applyFiles() {
    Files* f = Files::shared();
    f->setResourceRoot(g_config.resourceRoot);
    // The new directory is stored in the configuration, so resetAll() sets the same one again
    // instead of making another.
    if (g_config.writablePath.empty()) g_config.writablePath = makeTempDir();
    f->setWritablePath(g_config.writablePath);
}

void applyFrame() {
    // There may be no view yet when configure() runs, which is why boot() applies the frame size
    // again after launch.
    if (View* v = Director::instance()->getView()) v->setFrameSize(g_config.frameW, g_config.frameH);
}

}  // namespace

void configure(const Config& config) {
    g_config = config;
    g_configured = true;
    applyFiles();
    applyFrame();
}

const Config& config() { return g_config; }

bool boot() {
    if (!g_configured) configure(Config{});
    // An undefined weak symbol has a null address, so this tells whether the entry was linked in.
    if (!eng_app_init) {
        log("host: the app's native entry eng_app_init is missing; nothing to boot");
        return false;
    }
    eng_app_init(jni::env());   // null without a Java VM
    Application* app = Application::instance();
    if (!app) {
        log("host: the native entry created no application");
        return false;
    }
    app->initContextAttrs();
    if (!app->didFinishLaunching()) {
        log("host: the application's launch failed");
        return false;
    }
    applyFrame();
    return true;
}

// Stops at the first frame whose main loop returns false. With zero frames it only reports whether
// the director is still running.
bool step(int frames) {
    Director* d = Director::instance();
    for (int i = 0; i < frames; ++i)
        if (!d->mainLoop(kFrameDt)) return false;
    return !d->hasEnded();
}

void touch(ui::TouchPhase phase, int id, float x, float y, bool designSpace) {
    Vec2 p{x, y};
    if (!designSpace) {
        // Without a view there is nothing to convert with, and the point is queued as given.
        if (View* v = Director::instance()->getView()) p = v->screenToDesign(p);
    }
    Input::shared()->queueTouch(phase, id, p);
}

// Takes design coordinates, with no conversion. Both phases are queued together, the press before
// the release.
void tap(int id, float x, float y) {
    Input::shared()->queueTouch(ui::TouchPhase::Began, id, Vec2{x, y});
    Input::shared()->queueTouch(ui::TouchPhase::Ended, id, Vec2{x, y});
}

void key(KeyCode code, bool pressed) { Input::shared()->queueKey(code, pressed); }

void background() {
    if (Application* app = Application::instance()) app->didEnterBackground();
}

void foreground() {
    if (Application* app = Application::instance()) app->willEnterForeground();
}

void resetAll() {
    Director* d = Director::instance();
    d->end();
    d->reset();   // tears down when not yet ended
    Input::shared()->reset();
    runResetHooks(ResetLevel::All);
    AutoreleasePool::shared()->drain();
    Files::shared()->reset();
    // The file reset comes before this, so the saved paths have to be set again after it.
    if (g_configured) {
        Files::shared()->setResourceRoot(g_config.resourceRoot);
        Files::shared()->setWritablePath(g_config.writablePath);
    }
    clock::useReal();
    clearLog();
    clearAndroidLog();
}

}  // namespace host
}  // namespace eng
