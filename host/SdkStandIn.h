// The host's stand-in of the Java SDK layer, for the calls a player's run needs (as the Java
// stand-in of the VM test answers them): playAds_reward (interstitials, kind 1, and rewarded ads,
// kind 2) is taken and left outstanding until the input script answers it with "ad N"; the native
// ad and the banner are only recorded (eng::jni::calls()); isAdReady answers 1. The queries the app
// makes at start answer what the host was told (Answers), by default what a fresh phone answers:
// getLanguage 0 (the first language), isAdultEnable 0 (the player not confirmed an adult),
// getAntiTimeDur -1 (the anti-addiction service has no played time for the day yet). Every other
// call of the SDK class stays missing and keeps its default, as without a Java layer.
//
// It prints one line of its own per ad request: "sdk: ad request kind K id I waits for 'ad N'",
// and one per answer: "sdk: ad N answers kind K id I" or "sdk: ad N answers no request".
// The host installs it unless --no-sdk is given (then every call is missing, as today).
#pragma once
#include <functional>
#include <string>

namespace tazzle {

class SdkStandIn {
public:
    using Printer = std::function<void(const std::string&)>;
    struct Answers {
        int language = 0;       // getLanguage
        int adult = 0;          // isAdultEnable: not 0 for an adult player
        int antiTimeDur = -1;   // getAntiTimeDur: seconds played today, -1 unknown
    };

    static void install(Printer print, const Answers& answers);
    static void install(Printer print);   // with a fresh phone's answers
    static void uninstall();
    static bool installed();

    // The ad request waiting for its answer; false when none waits.
    static bool outstanding(int& kind, int& id);
    // Before the answer N reaches the library: ends the waiting request and prints the answer line.
    static void answer(int result);
};

}  // namespace tazzle
