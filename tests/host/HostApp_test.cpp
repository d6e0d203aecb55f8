// The host program: command-line options, the input script format, and a scripted run of the app.
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Log.h"
#include "eng/View.h"
#include "eng/host.h"
#include "host/HostApp.h"
#include "host/HostRun.h"
#include "host/InputScript.h"
#include "testing/TempDir.h"

// A strong reference keeps the library's native entry (and its delegate) in this test program.
extern "C" void eng_app_init(JNIEnv*);

using tazzle::HostApp;
using tazzle::InputScript;

namespace {

// Taking the address here is what makes the reference. The scripted run checks it against null,
// which also keeps the constant itself in use.
void (*const kKeepEntry)(JNIEnv*) = &eng_app_init;

// Runs the host program in this process as if from a shell and returns its exit code. The caller
// passes options only, since the program name is put in front here. The argv entries point into
// the strings of args, so args must not change once they are collected. Both streams are captured,
// and out and err are overwritten rather than appended to, so a string reused for several runs
// holds the text of the last one.
int runMain(std::vector<std::string> args, std::string* out = nullptr, std::string* err = nullptr) {
    args.insert(args.begin(), "tazzle");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream o, e;
    const int rc = hosttest::hostMain(static_cast<int>(argv.size()), argv.data(), o, e);
    if (out) *out = o.str();
    if (err) *err = e.str();
    return rc;
}

// The temporary stream is destroyed at the end of the statement, so the text is flushed and closed
// before a run opens the file. An existing file is replaced.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Each test gets its own fixture object and so its own folder. TearDown runs before the members
// are destroyed, so the host state is reset while the folder still exists.
class HostAppTest : public ::testing::Test {
protected:
    void TearDown() override { eng::host::resetAll(); }
    eng::testing::TempDir dir;
};

// A refused command line must end with exit code 2, name the offending option or value, and point
// the user to --help.
TEST_F(HostAppTest, BadOptionsAreRefusedWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Values come in both accepted spellings, as the next argument ("--frames", "abc") and joined
    // by an equals sign ("--frames=-3"), so both paths through the parser meet bad input. Partly
    // numeric text such as "1.5" for a frame count or "2s" for seconds must be refused whole, not
    // read up to the first odd character.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"extra"}, "unknown option 'extra'"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--frames", "abc"}, "bad value for --frames"},
        {{"--frames=-3"}, "bad value for --frames"},
        {{"--frames", "1.5"}, "bad value for --frames"},
        {{"--seconds", "nan"}, "bad value for --seconds"},
        {{"--seconds=-1"}, "bad value for --seconds"},
        {{"--seconds", "2s"}, "bad value for --seconds"},
        {{"--res="}, "needs a non-empty value"},
        {{"--help=yes"}, "takes no value"},
        {{"--realtime=1"}, "takes no value"},
        {{"--language", "-1"}, "bad value for --language"},
        {{"--adult", "2"}, "bad value for --adult"},
        {{"--anti-time", "-2"}, "bad value for --anti-time"},
        {{"--anti-time=x"}, "bad value for --anti-time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        std::string err;
        EXPECT_EQ(runMain(c.args, nullptr, &err), 2);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_NE(err.find("--help"), std::string::npos);
    }
}

TEST_F(HostAppTest, OptionsAndLimits) {
    // Ten entries, matching the count given to parseOptions; the two value spellings are mixed on
    // purpose to show they can be combined in one command line.
    const char* argv[] = {"tazzle", "--res", "/r", "--writable=/w", "--script", "s.txt", "--frames", "10",
                          "--seconds=1", "--realtime"};
    HostApp::Options o;
    std::string error;
    ASSERT_TRUE(HostApp::parseOptions(10, argv, "/default", o, error)) << error;
    EXPECT_EQ(o.res, "/r");
    EXPECT_EQ(o.writable, "/w");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_TRUE(o.realtime);
    EXPECT_EQ(HostApp::tickLimit(o), 10);   // the smaller limit wins
    o.frames = -1;
    // A negative frame count means no frame limit, which leaves the one second: at 0.02 s a tick
    // that is 50 ticks.
    EXPECT_EQ(HostApp::tickLimit(o), 50);
    o.seconds = 0.01;
    // 0.01 s is only half a tick, yet the limit is 1: a short positive time must not shrink to a
    // run of no ticks.
    EXPECT_EQ(HostApp::tickLimit(o), 1);
    o.seconds = -1;
    EXPECT_EQ(HostApp::tickLimit(o), -1);   // none: until the app ends

    const char* bare[] = {"tazzle"};
    // The same Options object is parsed into again while it still holds "/r", so this also shows
    // that an absent --res yields the default and not the earlier value.
    ASSERT_TRUE(HostApp::parseOptions(1, bare, "/default", o, error));
    EXPECT_EQ(o.res, "/default");
    // XDG_DATA_HOME is used when set, and HOME with .local/share after it is the fallback. These
    // changes last for the whole process, so the later tests that run the app name their own
    // writable folder.
    setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(HostApp::defaultWritable(), "/xdg/tazzle/");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(HostApp::defaultWritable(), "/home/someone/.local/share/tazzle/");
}

TEST_F(HostAppTest, HelpDocumentsTheScriptAndUnreadableInputFails) {
    // Help is a success with exit code 0 and goes to the output stream, unlike the refusals, which
    // return 2 and write to the error stream.
    std::string out, err;
    EXPECT_EQ(runMain({"--help"}, &out), 0);
    for (const char* word : {"--res", "--writable", "--script", "--frames", "--seconds", "--realtime", "tap", "down",
                             "move", "up", "back", "background", "foreground", "screen"})
        EXPECT_NE(out.find(word), std::string::npos) << word;

    // The message has to carry the path as it was given, so the user can see which file could not
    // be read.
    EXPECT_EQ(runMain({"--script", dir.file("none.txt"), "--writable", dir.path()}, nullptr, &err), 2);
    EXPECT_NE(err.find(dir.file("none.txt")), std::string::npos) << err;
    // A folder opens as a stream but is no script: refused, not run as an empty one.
    EXPECT_EQ(runMain({"--script", dir.path(), "--writable", dir.path()}, nullptr, &err), 2);
    EXPECT_NE(err.find("cannot read the input script"), std::string::npos) << err;

    EXPECT_EQ(runMain({"--res", dir.file("nowhere"), "--writable", dir.path()}, nullptr, &err), 2);
    EXPECT_NE(err.find("resource folder not found"), std::string::npos) << err;

    writeText(dir.file("bad.txt"), "# fine\n10 tap 1 2\n\n12 jump 3\n");
    EXPECT_EQ(runMain({"--script", dir.file("bad.txt"), "--writable", dir.path()}, nullptr, &err), 2);
    EXPECT_NE(err.find(dir.file("bad.txt") + ":4: unknown command 'jump'"), std::string::npos) << err;
}

TEST_F(HostAppTest, ScriptLinesParseOrFailNamingFileAndLine) {
    InputScript ok;
    std::string error;
    ASSERT_TRUE(ok.parse("30 tap 512 288   # centre\n"
                         "  31 down 1 100 200\n"
                         "32 move 1 110.5 200 screen\n"
                         "33 up 1 110 200\n"
                         "2 back\n"
                         "50 background\n"
                         "60 foreground\n"
                         "34 cancel 2 0 0\n",
                         "s.txt", error))
        << error;
    const auto& c = ok.commands();
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0].verb, "back");   // ordered by frame, file order within a frame
    EXPECT_EQ(c[0].line, 5);
    EXPECT_EQ(c[1].verb, "tap");
    // Arguments stay as text after parsing, so "110.5" and the optional word "screen" arrive
    // unchanged.
    EXPECT_EQ(c[3].args, (std::vector<std::string>{"1", "110.5", "200", "screen"}));

    struct Bad {
        const char* text;
        const char* message;
    };
    // Frames count from 1, so 0 is refused like a missing number. Each verb checks its own
    // arguments while the script is parsed, so a mistake is reported before anything runs.
    const Bad bad[] = {
        {"tap 1 2", "f.txt:1: expected a frame number"},
        {"0 tap 1 2", "f.txt:1: expected a frame number"},
        {"\n\n5", "f.txt:3: missing a command"},
        {"5 tap 1", "f.txt:1: tap: expected: <x> <y> [screen]"},
        {"5 tap 1 y", "f.txt:1: tap: bad coordinates"},
        {"5 down -1 3 4", "f.txt:1: down: bad touch id"},
        {"5 down 4294967296 3 4", "f.txt:1: down: bad touch id"},   // would wrap to id 0
        {"5 move 1 3", "f.txt:1: move: expected: <id> <x> <y> [screen]"},
        {"5 back now", "f.txt:1: back: takes no arguments"},
        {"5 up 1 2 3 sideways", "f.txt:1: up: expected"},
        {"5 fly", "f.txt:1: unknown command 'fly'"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.text);
        InputScript s;
        EXPECT_FALSE(s.parse(b.text, "f.txt", error));
        // rfind with position 0 matches only at the start, so this is a prefix test: file and line
        // must open the message, while its tail may say more.
        EXPECT_EQ(error.rfind(b.message, 0), 0u) << error;
    }
}

TEST_F(HostAppTest, ScriptWordsSplitAtAnyBlankAndLinesAtNewlines) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> tapArgs;   // of the one tap command
        int line;
    };
    // Each text holds exactly one tap at frame 7 and varies only what surrounds the words. In the
    // DOS case the trailing carriage return must not stick to "2"; in the last case "# 8 back"
    // must not become a second command.
    const Case cases[] = {
        {"tabs and runs of spaces", "\t7\t tap  \t1   2\t", {"1", "2"}, 1},
        {"carriage returns of a DOS file", "# head\r\n\r\n7 tap 1 2\r\n", {"1", "2"}, 3},
        {"vertical tab and form feed", "7\vtap\f1 2 screen", {"1", "2", "screen"}, 1},
        {"a last line without its newline", "\n\n\n7 tap 3 4", {"3", "4"}, 4},
        {"a comment glued to a word", "7 tap 5 6#seven\n# 8 back", {"5", "6"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputScript s;
        std::string error;
        ASSERT_TRUE(s.parse(c.text, "w.txt", error)) << error;
        ASSERT_EQ(s.commands().size(), 1u);
        EXPECT_EQ(s.commands()[0].frame, 7);
        EXPECT_EQ(s.commands()[0].verb, "tap");
        EXPECT_EQ(s.commands()[0].args, c.tapArgs);
        EXPECT_EQ(s.commands()[0].line, c.line);
    }
    // A line number counts every newline, blank and comment lines too.
    InputScript s;
    std::string error;
    EXPECT_FALSE(s.parse("1 back\n\n# x\n\t\n5 jump\n", "w.txt", error));
    EXPECT_EQ(error, "w.txt:5: unknown command 'jump'");
}

TEST_F(HostAppTest, ScriptedRunBootsTheAppAndStepsTicks) {
    ASSERT_NE(kKeepEntry, nullptr);
    std::vector<std::string> seen;
    std::string viewName;
    eng::Size design;
    // These start at values other than the expected 0.02 and false, so the checks at the end pass
    // only if the probe really ran and read the director.
    double interval = 0;
    bool stats = true;
    // The first function acts when the command's tick comes up; the second vets the arguments at
    // parse time and supplies the reason shown in the error. The first one captures locals by
    // reference, so runs using this verb have to finish within this test.
    InputScript::registerVerb(
        "probe",
        [&](const std::vector<std::string>& args, std::string&) {
            eng::Director* d = eng::Director::instance();
            // The number recorded is that of frames already finished, because commands act before
            // their tick's own frame: at tick 3 it is 2.
            seen.push_back(args.at(0) + "@" + std::to_string(d->frameNumber()));
            if (eng::View* v = d->getView()) {
                viewName = v->name();
                design = v->designSize();
            }
            interval = d->getFrameInterval();
            stats = d->isShowStats();
            return true;
        },
        [](const std::vector<std::string>& args, std::string& why) {
            if (args.size() != 1) why = "one word";
            return args.size() == 1;
        });
    // At tick 7 only ticks 1-4 have run frames, hence 4. Frames resume in tick 10 itself, so tick
    // 12 sees 4 + 2 = 6 and tick 20 sees 4 + 10 = 14.
    writeText(dir.file("run.txt"),
              "3 probe before\n"
              "5 background   # ticks 5-9 run no frame\n"
              "7 probe away\n"
              "10 foreground\n"
              "12 probe back\n"
              "13 tap 512 288\n"
              "14 tap 2048 1152 screen\n"
              "20 probe last\n");
    const char* argv[] = {"tazzle", "--script", nullptr, "--writable", nullptr, "--frames", "20"};
    const std::string script = dir.file("run.txt"), writable = dir.file("w");
    // The null places are filled once the path strings exist; both strings outlive the run, so the
    // pointers stay valid.
    argv[2] = script.c_str();
    argv[4] = writable.c_str();
    HostApp::Options o;
    std::string error;
    ASSERT_TRUE(HostApp::parseOptions(7, argv, TAZZLE_RES_DIR, o, error)) << error;
    HostApp app(o);
    std::ostringstream out, err;
    EXPECT_EQ(app.run(out, err), 0) << err.str();
    EXPECT_EQ(app.ticks(), 20);
    // Ticks 5-9 pass in the background without frames; the last tick runs frame 15.
    EXPECT_EQ(seen, (std::vector<std::string>{"before@2", "away@4", "back@6", "last@14"}));
    EXPECT_NE(out.str().find("main: "), std::string::npos) << out.str();   // log lines as they come
    // The test never creates this folder itself; the run has to.
    EXPECT_TRUE(eng::Files::shared()->directoryExists(writable));
    EXPECT_EQ(viewName, "runner");
    EXPECT_EQ(design, (eng::Size{1024, 576}));
    EXPECT_DOUBLE_EQ(interval, 0.02);
    EXPECT_FALSE(stats);
    EXPECT_EQ(eng::View::contextAttrs(), (eng::ContextAttrs{8, 8, 8, 8, 24, 8, 0}));

    // Two words break the probe's one-word rule, so the run is refused with code 2, naming the
    // script line and the verb.
    writeText(dir.file("fail.txt"), "2 probe a b\n");
    EXPECT_EQ(runMain({"--script", dir.file("fail.txt"), "--writable", dir.path(), "--frames", "3"}, nullptr, &error), 2);
    EXPECT_NE(error.find("fail.txt:1: probe: one word"), std::string::npos) << error;
}

// With neither --frames nor --seconds there is no tick limit, so only the app's own end can stop
// the loop.
TEST_F(HostAppTest, EndedAppStopsTheRun) {
    uint64_t endedIn = 0;
    InputScript::registerVerb("quit", [&](const std::vector<std::string>&, std::string&) {
        eng::Director::instance()->end();
        // Three frames are finished when the command acts at tick 4, so adding one gives the frame
        // about to run. The tick that ends the app is still counted, which makes ticks() 4 as
        // well.
        endedIn = eng::Director::instance()->frameNumber() + 1;
        return true;
    });
    writeText(dir.file("quit.txt"), "4 quit\n");
    const std::string script = dir.file("quit.txt");
    const char* argv[] = {"tazzle", "--script", script.c_str(), "--writable", dir.path().c_str()};
    HostApp::Options o;
    std::string error;
    ASSERT_TRUE(HostApp::parseOptions(5, argv, TAZZLE_RES_DIR, o, error)) << error;
    HostApp app(o);
    std::ostringstream out, err;
    EXPECT_EQ(app.run(out, err), 0) << err.str();   // no limit: the run ends with the app
    EXPECT_EQ(endedIn, 4u);
    EXPECT_EQ(app.ticks(), 4);
}

// The SDK stand-in answers the queries of the start (language, adult player, today's play time)
// from the options, by default as a fresh phone does; without the stand-in they stay missing.
TEST_F(HostAppTest, TheStandInAnswersTheStartQueriesFromTheOptions) {
    struct Case {
        std::vector<std::string> args;
        std::vector<const char*> said, unsaid;
    };
    // The log lines tell which queries were made and answered. Where play time must not be asked
    // for, the bare name "getAntiTimeDur" is ruled out, which covers both its "start call" and its
    // "not exist" line.
    const Case cases[] = {
        {{},
         {"getLanguage start call", "isAdultEnable start call", "getAntiTimeDur start call", "-----------1 antiTimeDur = -1"},
         {"getLanguage not exist", "isAdultEnable not exit", "getAntiTimeDur not exit"}},
        {{"--anti-time", "120"}, {"-----------1 antiTimeDur = 120"}, {}},
        {{"--adult", "1"}, {"isAdultEnable start call"}, {"getAntiTimeDur", "antiTimeDur ="}},    // an adult: no tracking
        {{"--language=2"}, {"getLanguage start call"}, {"getAntiTimeDur", "antiTimeDur ="}},   // tracked for language 0 only
        {{"--no-sdk"}, {"getLanguage not exist", "isAdultEnable not exit", "getAntiTimeDur not exit"}, {"start call"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? std::string("defaults") : c.args[0]);
        eng::testing::TempDir w;
        // 320 ticks go beyond frame 307, where the boot test expects the last boot phase of a
        // default run.
        std::vector<std::string> args = {"--writable", w.path(), "--frames", "320"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string out, err;
        EXPECT_EQ(runMain(args, &out, &err), 0) << err;
        for (const char* s : c.said) EXPECT_NE(out.find(s), std::string::npos) << s << "\n" << out;
        for (const char* s : c.unsaid) EXPECT_EQ(out.find(s), std::string::npos) << s << "\n" << out;
        // TearDown runs once, after the whole test, so the host state is reset here to keep one
        // case's answers out of the next.
        eng::host::resetAll();
    }
    std::string help;
    EXPECT_EQ(runMain({"--help"}, &help), 0);
    for (const char* option : {"--language N", "--adult 0|1", "--anti-time S"}) EXPECT_NE(help.find(option), std::string::npos);
}

}  // namespace
