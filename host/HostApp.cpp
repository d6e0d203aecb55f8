/*
 * Turns a command line into one headless run of the game and an exit status. main parses the
 * options, builds two state watchers and gives the app a hook that is asked before each tick. run
 * checks the folders and the script, installs the log, screen and scene watchers, boots the app,
 * then loops over script commands, the hook and one step. Screen and scene callbacks print through
 * one shared printer, which is set only while run is active. The guards in run undo the setup in
 * reverse order on each return after it.
 */
#include "host/HostApp.h"

#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <typeinfo>

#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "eng/TypeName.h"
#include "eng/host.h"
#include "host/BootWatch.h"
#include "host/InputScript.h"
#include "host/LabelVerbs.h"
#include "host/RoundVerbs.h"
#include "host/SdkStandIn.h"
#include "host/SdkVerbs.h"

// Exported by the library: the round's run state (-1 without a game-run state) and the watch of
// the screens that enter.
extern "C" int tazzle_run_state();
// Takes a plain function pointer, so the callback cannot capture anything; run passes null to end
// the watch.
extern "C" void tazzle_watch_screens(void (*fn)(const char* name));

namespace tazzle {
namespace {

// Where the watch lines of screens and scenes go during a run.
std::function<void(const std::string&)>& watchPrinter() {
    // A function-local static lets the captureless callbacks reach the printer. It is empty until
    // run sets it and again after run ends.
    static std::function<void(const std::string&)> s_print;
    return s_print;
}

// The frame a change belongs to: the running frame, or the next one between frames.
uint64_t changeFrame() {
    // A change made inside frame 7 counts for frame 7; one made after it, before the next begins,
    // counts for frame 8.
    const eng::Director* d = eng::Director::instance();
    return d->inFrame() ? d->frameNumber() : d->frameNumber() + 1;
}

// Does nothing while no printer is set, so a callback that fires outside a run prints no line.
void printWatch(const std::string& what) {
    if (watchPrinter()) watchPrinter()(what + " at frame " + std::to_string(changeFrame()));
}

void onScreen(const char* name) { printWatch(std::string("screen ") + (name ? name : "?")); }

// The null case must be answered first, because typeid needs a scene to dereference.
std::string sceneName(const eng::Scene* scene) { return scene ? eng::typeName(typeid(*scene)) : "null"; }

// stat follows links, so a link to a folder counts as a folder; a missing path gives false.
bool isDirectory(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// An empty path stays empty rather than becoming "/", the root folder.
std::string withSlash(std::string p) {
    if (!p.empty() && p.back() != '/') p.push_back('/');
    return p;
}

// The folder as an absolute path, resolved once at start (the folder exists); as given when it
// cannot be resolved.
std::string resolved(const std::string& dir) {
    char buf[PATH_MAX];
    return ::realpath(dir.c_str(), buf) ? std::string(buf) : dir;
}

}  // namespace

// The limits of 1 s and 3000 ticks are written out by hand here and must be kept in step with
// kFramesAfterMenu and kMaxFrames in BootWatch.
std::string HostApp::usage() {
    return "Usage: tazzle [options]\n"
           "Runs the game headless: boots the app and steps frames of 0.02 s.\n"
           "\n"
           "Options:\n"
           "  --res DIR        resource folder (default: the build's res/)\n"
           "  --writable DIR   writable folder for save files, created if needed\n"
           "                   (default: $XDG_DATA_HOME/tazzle/ or ~/.local/share/tazzle/)\n"
           "  --script FILE    input script applied while running (format below)\n"
           "  --frames N       stop after N ticks of 0.02 s\n"
           "  --seconds S      stop after S seconds of game time (S / 0.02 ticks)\n"
           "  --realtime       pace the ticks at 50 per second instead of running flat out\n"
           "  --no-sdk         run without the stand-in of the Java SDK layer (every SDK call missing)\n"
           "  --language N     the SDK's language index (default 0: 0 cn, 1 cn_t, 2 en, 3 vie, 4 idn)\n"
           "  --adult 0|1      whether the SDK reports an adult player (default 0)\n"
           "  --anti-time S    the seconds played today the SDK reports (default -1: unknown)\n"
           "  --help           show this text\n"
           "Without --frames or --seconds the host stops 1 s after the head menu has entered\n"
           "(or after 3000 ticks). Boot phase changes are printed as 'boot phase P at frame F',\n"
           "run state changes as 'run state S at frame F', screens that enter as 'screen NAME at\n"
           "frame F' and scene changes as 'scene pushed|replaced|popped NAME at frame F'.\n"
           "Values may also be given as --option=value.\n"
           "\n"
           "Input script: one command per line, '#' starts a comment. Each line starts with the\n"
           "tick (>= 1) before which it is applied; ticks count every 0.02 s step, also in the\n"
           "background. Coordinates are design points (1024 x 576, origin bottom-left); add the\n"
           "word 'screen' at the end to give screen points, mapped by the exact-fit scaling.\n"
           "  30 tap 512 288          touch down and up at one point\n"
           "  31 down 1 100 200       touch id 1 begins\n"
           "  32 move 1 110 200       touch id 1 moves\n"
           "  33 up 1 110 200         touch id 1 ends ('cancel' cancels it)\n"
           "  40 back                 the back key, pressed and released\n"
           "  50 background           the app goes to the background\n"
           "  60 foreground           and comes back\n"
           "Answers of the Java SDK layer:\n"
           "  120 ad 3                the outstanding ad request answered with ad id 3 (0, 1: not earned)\n"
           "  130 switches 0 0 0 1    the remote switch string\n"
           "  140 exit                the player confirmed the exit dialog\n"
           "  150 focus 0             the window lost focus (1: regained)\n"
           "  160 fb-connect 1        social connect result (also fb-disconnect, fb-share)\n"
           "  170 save-path /sdcard/x the save path report\n"
           "The SDK stand-in (off with --no-sdk) keeps an ad request waiting until 'ad N' answers it\n"
           "and says so ('sdk: ...'); isAdReady answers 1; the banner and the native ad are recorded;\n"
           "getLanguage, isAdultEnable and getAntiTimeDur answer --language, --adult, --anti-time.\n"
           "Rounds:\n"
           "  200 start 6             start mode 6 as the pre-game page does (its last stage)\n"
           "  200 start 1 4           a level mode (1, 5, 13) at level 4 as the level selection does;\n"
           "                          another mode with a stage starts at that stage; 14 is refused\n"
           "Reading the screen:\n"
           "  300 text 504 528        prints 'text at 504 528: \"2\"' for each shown text or digit\n"
           "                          label of the running scene under the point ('... : none')\n"
           "\n"
           "Exit status: 0 done, 1 the run failed (a run without --frames or --seconds also fails\n"
           "when the boot never reaches the head menu), 2 bad usage or input.\n";
}

// A relative XDG_DATA_HOME is ignored and HOME is tried next. With neither usable the result is
// empty, which run refuses unless --writable was given. XDG_DATA_HOME=/data gives "/data/tazzle/".
std::string HostApp::defaultWritable() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return withSlash(xdg) + "tazzle/";
    const char* home = std::getenv("HOME");
    if (home && *home) return withSlash(home) + ".local/share/tazzle/";
    return std::string();
}

// Walks the arguments once and stops at the first bad one with its message in error; out may then
// be partly filled. When an option is repeated, the last value wins.
bool HostApp::parseOptions(int argc, const char* const* argv, const std::string& defaultRes, Options& out,
                           std::string& error) {
    out = Options{};
    out.res = defaultRes;
    out.writable = defaultWritable();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i] ? argv[i] : "";
        std::string value;
        // Tells "--res=" (a value given, but empty) from "--res" (the value is the next argument).
        bool hasInline = false;
        const size_t eq = arg.find('=');
        if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            // Only the first '=' splits, so "--res=/a=b" gives the value "/a=b".
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        // Fetches the value of the current option, inline or from the next argument, and refuses
        // an empty one. It captures by reference, because taking the next argument must also move
        // the loop's i past it.
        auto takeValue = [&](std::string& v) {
            if (hasInline) {
                v = value;
            } else if (i + 1 < argc && argv[i + 1]) {
                v = argv[++i];
            } else {
                error = "option " + arg + " needs a value";
                return false;
            }
            if (v.empty()) {
                error = "option " + arg + " needs a non-empty value";
                return false;
            }
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            if (hasInline) {
                error = "option --help takes no value";
                return false;
            }
            // Parsing goes on after --help, so a bad option later on the line still ends in an
            // error instead of the help text.
            out.help = true;
        } else if (arg == "--realtime") {
            if (hasInline) {
                error = "option --realtime takes no value";
                return false;
            }
            out.realtime = true;
        } else if (arg == "--no-sdk") {
            if (hasInline) {
                error = "option --no-sdk takes no value";
                return false;
            }
            out.sdk = false;
        } else if (arg == "--language" || arg == "--adult" || arg == "--anti-time") {
            std::string v;
            if (!takeValue(v)) return false;
            long n = 0;
            const bool adult = arg == "--adult";
            const long low = arg == "--anti-time" ? -1 : 0;
            // The highest --anti-time is 86400 * 366 = 31622400 seconds, which fits an int, so the
            // cast below loses nothing for any of the three options.
            const long high = adult ? 1 : arg == "--language" ? 1000 : 86400L * 366;
            if (!InputScript::parseInt(v, n) || n < low || n > high) {
                error = "bad value for " + arg + ": '" + v + "' (a whole number from " + std::to_string(low) + " to " +
                        std::to_string(high) + ")";
                return false;
            }
            (arg == "--language" ? out.language : adult ? out.adult : out.antiTime) = static_cast<int>(n);
        } else if (arg == "--res") {
            if (!takeValue(out.res)) return false;
        } else if (arg == "--writable") {
            if (!takeValue(out.writable)) return false;
        } else if (arg == "--script") {
            if (!takeValue(out.script)) return false;
        } else if (arg == "--frames") {
            std::string v;
            if (!takeValue(v)) return false;
            long n = 0;
            // Zero is allowed: the app boots and is then shut down without running a tick.
            if (!InputScript::parseInt(v, n) || n < 0) {
                error = "bad value for --frames: '" + v + "' (a whole number >= 0)";
                return false;
            }
            out.frames = n;
        } else if (arg == "--seconds") {
            std::string v;
            if (!takeValue(v)) return false;
            char* end = nullptr;
            const double s = std::strtod(v.c_str(), &end);
            // The end check refuses trailing text such as "5s", and isfinite refuses "nan" and
            // "inf", which strtod accepts. The upper bound keeps the tick count far inside a
            // 64-bit long.
            if (!end || *end != '\0' || !std::isfinite(s) || s < 0 || s > 1e9) {
                error = "bad value for --seconds: '" + v + "' (a number >= 0)";
                return false;
            }
            out.seconds = s;
        } else {
            // Quotes argv[i] rather than arg, since arg has already lost any "=value" part.
            error = "unknown option '" + std::string(argv[i] ? argv[i] : "") + "'";
            return false;
        }
    }
    return true;
}

// A negative result means no limit was asked for. When both --frames and --seconds are given, the
// smaller count wins.
long HostApp::tickLimit(const Options& o) {
    long limit = o.frames;
    if (o.seconds >= 0) {
        // Rounds up to whole ticks: at 0.02 s a tick, 0.05 s is 2.5 ticks and gives 3. The small
        // amount taken off keeps a tiny division error from adding a tick to an exact multiple.
        const long s = static_cast<long>(std::ceil(o.seconds / eng::host::kFrameDt - 1e-9));
        limit = limit < 0 ? s : std::min(limit, s);
    }
    return limit;
}

// Returns 2 for a bad command line, otherwise the status of run, except that a successful run of
// default length still fails when the menu was never seen.
int HostApp::main(int argc, const char* const* argv, const std::string& defaultRes, HostOutput out,
                  HostOutput err) {
    Options o;
    std::string error;
    if (!parseOptions(argc, argv, defaultRes, o, error)) {
        err << "tazzle: " << error << "\nTry 'tazzle --help'.\n";
        return 2;
    }
    if (o.help) {
        out << usage();
        return 0;
    }
    // A file-size limit must not kill the app at its first save past it: the write then fails, and
    // the save keeps the old file, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    HostApp app(o);
    const BootWatch::Printer print = [out](const std::string& line) { out.line(line); };
    BootWatch watch(print);
    BootWatch runWatch(print, &tazzle_run_state, "run state");
    // True only when neither --frames nor --seconds set a limit; the watchers report changes in
    // both cases, but only then may they end the run.
    const bool defaultLength = tickLimit(o) < 0;
    app.setTickHook([&watch, &runWatch, defaultLength](long tick) {
        // The hook is called before the tick steps, so the frame about to run is one past the
        // director's current number.
        const uint64_t frame = eng::Director::instance()->frameNumber() + 1;
        watch.beforeFrame(frame);
        runWatch.beforeFrame(frame);
        // If phase 4 is first seen at frame 200, the run stops before frame 250, after 50 frames
        // of the menu. The separate tick bound ends the run even when ticks pass without the frame
        // number advancing.
        return !(defaultLength && (watch.isDone(frame) || tick > long(BootWatch::kMaxFrames)));
    });
    const int code = app.run(out, err);
    // A run without a length of its own is asked to reach the head menu: failing that fails the run.
    if (code == 0 && defaultLength && watch.firstFrame(BootWatch::kPhaseMenu) == 0) {
        // firstFrame gives 0 only for a phase never seen, as frames passed to the watcher start at
        // 1. An app that ends by itself before the menu also lands here.
        err << "tazzle: the boot never reached the head menu\n";
        return 1;
    }
    return code;
}

// Must run before a script is parsed, since parsed commands are expected to name registered verbs.
void HostApp::registerVerbs() {
    registerSdkVerbs();
    registerRoundVerbs();
    registerLabelVerbs();
}

// Returns 2 for a missing resource folder or a script that does not load, 1 for a failure of the
// writable folder, the boot or a script command while running, and 0 otherwise.
int HostApp::run(HostOutput out, HostOutput err) {
    registerVerbs();
    const Options& o = m_options;
    if (o.res.empty() || !isDirectory(o.res)) {
        err << "tazzle: resource folder not found: '" << o.res << "'\n";
        return 2;
    }
    InputScript script;
    if (!o.script.empty()) {
        std::string error;
        if (!script.load(o.script, error)) {
            err << "tazzle: " << error << "\n";
            return 2;
        }
    }
    if (o.writable.empty()) {
        err << "tazzle: no writable folder (set --writable, XDG_DATA_HOME or HOME)\n";
        return 1;
    }
    // The folder has to exist before resolved is called on it below, because realpath fails on a
    // missing path and the path would then stay as given.
    if (!eng::Files::shared()->createDirectory(o.writable)) {
        err << "tazzle: cannot create the writable folder '" << o.writable << "'\n";
        return 1;
    }

    const auto print = [out](const std::string& line) { out.line(line); };
    eng::setLogSink(print);
    // Set before the two watches are installed and before boot, so screens and scenes that appear
    // during boot are printed too.
    watchPrinter() = print;
    tazzle_watch_screens(&onScreen);
    eng::Director::instance()->setSceneWatch(
        [](const char* change, eng::Scene* scene) { printWatch(std::string("scene ") + change + " " + sceneName(scene)); });
    if (o.sdk) SdkStandIn::install(print, SdkStandIn::Answers{o.language, o.adult, o.antiTime});
    // Its destructor also covers a failed boot. The callbacks are removed before the log sink, so
    // log lines written while they are taken down still reach the output.
    struct SinkGuard {
        ~SinkGuard() {
            SdkStandIn::uninstall();
            eng::Director::instance()->setSceneWatch(nullptr);
            tazzle_watch_screens(nullptr);
            watchPrinter() = nullptr;
            eng::setLogSink(nullptr);
        }
    } guard;

    eng::host::Config cfg;
    cfg.resourceRoot = resolved(o.res);
    // realpath returns a folder without a trailing slash, so the slash is added after resolving,
    // not before.
    cfg.writablePath = withSlash(resolved(o.writable));
    eng::host::configure(cfg);
    if (!eng::host::boot()) {
        err << "tazzle: the app failed to start\n";
        return 1;
    }
    // Ends the app on every way out of the loop (the scenes are torn down without another frame),
    // so the root layer's shutdown saves every save file; its log lines still reach the output,
    // since the sink guard goes after this one. Logs and the rest stay for the caller to read.
    struct EndGuard {
        ~EndGuard() { eng::Director::instance()->reset(); }
    } endGuard;

    const long limit = tickLimit(o);
    const auto start = std::chrono::steady_clock::now();
    const auto tick = std::chrono::microseconds(static_cast<long>(eng::host::kFrameDt * 1e6));
    // Ticks count from 1, so a limit of 3 runs ticks 1, 2 and 3; a negative limit leaves the end
    // to the hook or the app.
    for (long t = 1; limit < 0 || t <= limit; ++t) {
        std::string error;
        // Commands go before the hook, so a state they change at once is reported with the frame
        // about to run. An error ends the run with the guards still cleaning up.
        if (!script.apply(t, error)) {
            err << "tazzle: " << error << "\n";
            return 1;
        }
        if (m_tickHook && !m_tickHook(t)) break;
        // Waits for a fixed time counted from the start instead of sleeping one tick, so delays do
        // not add up. At 20 ms a tick, tick 1 runs at once and tick 51 is due 1 s after the start.
        if (o.realtime) std::this_thread::sleep_until(start + tick * (t - 1));
        // Set after the hook has agreed, so a tick the hook refused is not counted.
        m_ticks = t;
        if (!eng::host::step(1)) break;   // the app ended
    }
    return 0;
}

}  // namespace tazzle
