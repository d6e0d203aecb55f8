// The input-script verb that reads the screen's texts at a point, for scripts that check what a
// screen shows:
//     500 text 504 528          prints 'text at 504 528: "2"' for every shown text or digit label
//                               of the running scene under that design point, in draw order, or
//                               'text at 504 528: none'
// The line goes through the app's log, so it lands in the host's output among the others.
#pragma once

namespace tazzle {

// Adds the verb to the input script's registry (idempotent); HostApp::registerVerbs calls it.
void registerLabelVerbs();

}  // namespace tazzle
