// The headless host `tazzle`: parses the command line, configures the engine (resource root,
// writable folder), boots the library's app and steps frames of 0.02 s until a frame or game-time
// limit is reached or the app ends, printing the log lines as they come.
//
// Decisions: ticks count host steps of 0.02 s, including ticks spent in the background (when the
// engine runs no frame); --frames and --seconds both limit ticks and the smaller limit wins;
// without either the program runs until a little after the head menu has entered (BootWatch.h).
// The program prints each boot phase change ("boot phase %d at frame %llu") and each change of the
// round's run state ("run state %d at frame %llu") before the frame's log, both with the first
// frame that runs in the new value; each screen that starts to enter ("screen NAME at frame F")
// and each scene pushed, replaced or popped ("scene pushed NAME at frame F") as it happens, F being
// the frame it happens in (the next frame for a change made between frames).
// Exit codes: 0 done, 1 the run failed (boot, a script command, the writable folder, or a run
// without --frames/--seconds that never reached the head menu), 2 bad usage (options, unreadable
// or malformed script, missing resource folder). SIGXFSZ is ignored, so a file-size limit makes
// saves fail (the old files stay) instead of killing the program.
#pragma once
#include <functional>
#include <string>
#include <utility>

#include "host/HostOutput.h"

namespace tazzle {

class HostApp {
public:
    struct Options {
        std::string res;        // resource root
        std::string writable;   // writable folder
        std::string script;     // input script, empty for none
        long frames = -1;       // tick limit, -1 none
        double seconds = -1;    // game-time limit, -1 none
        bool realtime = false;
        bool help = false;
        bool sdk = true;        // the SDK stand-in (SdkStandIn.h); --no-sdk: no Java layer at all
        int language = 0;       // --language: the stand-in's getLanguage answer
        int adult = 0;          // --adult: its isAdultEnable answer
        int antiTime = -1;      // --anti-time: its getAntiTimeDur answer
    };

    static std::string usage();
    static std::string defaultWritable();   // $XDG_DATA_HOME/tazzle/ or ~/.local/share/tazzle/
    // Fills `out` (defaults first: res = defaultRes, writable = defaultWritable()); false with a
    // message for unknown options, missing or bad values.
    static bool parseOptions(int argc, const char* const* argv, const std::string& defaultRes, Options& out,
                             std::string& error);
    static long tickLimit(const Options& o);   // -1 for none
    // Adds the host's own input-script verbs (SDK answers, round start, texts) to the registry;
    // run() calls it before it reads the script. Nothing registers them from a static initialiser.
    static void registerVerbs();

    // The whole program: options, checks, run. Returns the exit code. The program itself writes to
    // its stdout and stderr descriptors; tests give string streams.
    static int main(int argc, const char* const* argv, const std::string& defaultRes, HostOutput out,
                     HostOutput err);

    explicit HostApp(const Options& options) : m_options(options) {}
    int run(HostOutput out, HostOutput err);
    long ticks() const { return m_ticks; }

    // Asked before every tick t (>= 1), after the script's commands for it: false ends the run
    // there. main() installs the boot watch here.
    using TickHook = std::function<bool(long tick)>;
    void setTickHook(TickHook hook) { m_tickHook = std::move(hook); }

private:
    Options m_options;
    long m_ticks = 0;
    TickHook m_tickHook;
};

}  // namespace tazzle
