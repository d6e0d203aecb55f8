/*
 * Native entry point: wires the floors together, then hands control to AppDelegate.
 */
#include "app/AppEntry.h"

#include "app/G_Wiring.h"
#include "framework/AppDelegate.h"

extern "C" void eng_app_init(JNIEnv* env) {
    Y_Arcade::G_Wiring::install();
    Y_Arcade::AppDelegate::start();
}
