// The headless host's interface: configure roots and frame size, boot the library's app (its
// native entry, then the delegate's context attributes and launch), step frames of 0.02 s, inject
// input and background/foreground, and reset everything between runs.
#pragma once
#include <string>

#include "eng/Event.h"
#include "eng/Touch.h"

namespace eng {
namespace host {

constexpr double kFrameDt = 0.02;

struct Config {
    std::string resourceRoot = "res";
    std::string writablePath;   // empty: a fresh temporary folder (removed at exit)
    float frameW = 1024, frameH = 576;
};

void configure(const Config& config);   // resource root and search list, writable folder, view frame
const Config& config();
bool boot();                            // false (logged) without the app's native entry or on a failed launch
bool step(int frames = 1);              // mainLoop(0.02) x frames; false once the engine has ended
// Queued for the next frame. Screen points (origin bottom-left) go through the view's exact-fit
// mapping unless designSpace; tap = Began + Ended at a design point.
void touch(ui::TouchPhase phase, int id, float x, float y, bool designSpace = false);
void tap(int id, float x, float y);
void key(KeyCode code, bool pressed);
void background();                      // the delegate's hooks
void foreground();
void resetAll();                        // end + teardown; every reset hook with All; logs, search paths, clock

}  // namespace host
}  // namespace eng
