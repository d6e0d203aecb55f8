// The library's native entry, on the top floor because it starts with the wiring.
//
// eng_app_init (C linkage) is called once when the Java layer initialises the library (the host
// calls it at boot): it installs the wiring (G_Wiring::install, every door and screen role filled
// in order) and then starts the application delegate (AppDelegate::start), so every door is filled
// before the first frame. Nothing of the system is wired from a static initialiser.
#pragma once
#include <jni.h>

#include "framework/Export.h"

extern "C" TAZZLE_EXPORT void eng_app_init(JNIEnv* env);
