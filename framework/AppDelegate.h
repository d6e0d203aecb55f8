// The application delegate and the library's native entry.
//
// eng_app_init (C linkage) is called once when the Java layer initialises the library: it writes
// one debug line to the Android log under the tag "main" and creates the delegate, held by a
// static owner (an earlier delegate held there is destroyed first).
//
// Launch: the director gets a view named "runner" if it has none, statistics off, frame interval
// 0.02 s (50 frames per second), design resolution 1024 x 576 stretched to the screen (exact fit),
// then the root scene runs. Launch fails when the root scene cannot be built.
// Background stops the frame loop, foreground starts it again; neither touches audio or saves.
#pragma once
#include "framework/Export.h"
#include <jni.h>

#include "eng/Application.h"

extern "C" TAZZLE_EXPORT void eng_app_init(JNIEnv* env);   // the library's native entry

namespace Y_Arcade {

class AppDelegate : public eng::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    void initContextAttrs() override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

}  // namespace Y_Arcade
