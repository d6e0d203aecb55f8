// Input-script verbs that answer as the Java SDK layer would, so a person can drive the app by hand:
//     120 ad 3                  the outstanding ad request answered with ad id 3 (0 or 1: not earned)
//     130 switches 0 0 0 1      the remote switch string (the words joined by single spaces)
//     140 exit                  the player confirmed the exit dialog
//     150 focus 0               the window lost focus (1: regained)
//     160 fb-connect 1          social connect result (also fb-disconnect, fb-share)
//     170 save-path /sdcard/x   the save path report
// Each goes through the library's exported C entry points, so its work runs on the engine's main
// thread in the frame the command is applied in.
#pragma once

namespace tazzle {

// Adds the verbs to the input script's registry (idempotent); HostApp::registerVerbs calls it.
void registerSdkVerbs();

}  // namespace tazzle
