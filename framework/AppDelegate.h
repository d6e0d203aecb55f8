// The application delegate. The library's native entry (app/AppEntry.h), once the wiring is
// installed, calls start(): it writes one debug line "eng_app_init" to the Android log under the
// tag "main" and creates the delegate, held by a static owner (an earlier delegate held there is
// destroyed first).
//
// Launch: the director gets a view named "runner" if it has none, statistics off, frame interval
// 0.02 s (50 frames per second), design resolution 1024 x 576 stretched to the screen (exact fit),
// then the root scene runs. Launch fails when the root scene cannot be built.
// Background stops the frame loop, foreground starts it again; neither touches audio or saves.
#pragma once
#include "eng/Application.h"

namespace Y_Arcade {

class AppDelegate : public eng::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    static void start();

    void initContextAttrs() override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

}  // namespace Y_Arcade
