// The SDK bridge in a real Java VM: the Java stand-in (tests/java/com/...) records every call the
// library makes and answers through the library's exported natives from its own threads. Proves
// that every outgoing call reaches its Java method with its arguments and returns its result, that
// a refusing Java layer does not leave a request hanging, and that natives called on Java threads
// run their work on the main thread, in the next frame, in arrival order.
//
// The executable links only libTazzle.so; the VM loads the same file with System.load, which runs
// the library's JNI_OnLoad and lets the VM find the natives in it.
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "eng/Audio.h"
#include "eng/Director.h"
#include "eng/Jni.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/G_File.h"
#include "framework/G_Music.h"
#include "framework/G_SharedPool.h"
#include "framework/G_UIMgr.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"

using namespace Y_Arcade;

namespace {

// JNI's FindClass wants the binary name with slashes; with dots the lookup fails.
constexpr const char* kSdkClass = "com/quillmor/velko/sdk/SdkManager";
constexpr const char* kSoundClass = "com/quillmor/sound/GameJniSound";

JavaVM* g_vm = nullptr;
// A JNIEnv is valid only on the thread it was given to, here the one that created the VM. The
// helpers below all use it, so they must be called from that thread and not from a std::thread.
JNIEnv* g_env = nullptr;
std::string g_vmError;

// One VM per process (a VM cannot be created twice), made on first use on the main thread.
JNIEnv* vmEnv() {
    // The static initialiser runs once, so a failed creation is not tried again: each later call
    // returns null too, and g_vmError keeps the reason for SetUp to print.
    static const bool made = [] {
        // The option below points into this string's buffer, so the string has to live until
        // JNI_CreateJavaVM has returned.
        std::string cp = std::string("-Djava.class.path=") + TAZZLE_JAVA_CLASSES;
        JavaVMOption options[] = {
            {const_cast<char*>(cp.c_str()), nullptr},
            {const_cast<char*>("-Xrs"), nullptr},
            {const_cast<char*>("-Xmx64m"), nullptr},
            {const_cast<char*>("-XX:-UsePerfData"), nullptr},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = sizeof(options) / sizeof(options[0]);
        args.options = options;
        // With JNI_FALSE an option the VM does not know makes the creation fail with an error code
        // instead of being skipped silently.
        args.ignoreUnrecognized = JNI_FALSE;
        const jint rc = JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&g_env), &args);
        if (rc != JNI_OK) g_vmError = "JNI_CreateJavaVM failed with " + std::to_string(rc);
        return rc == JNI_OK;
    }();
    return made ? g_env : nullptr;
}

// Returns an empty text when nothing was thrown, so callers compare with "". The stack trace goes
// to the error output, and the exception is then cleared because most JNI calls are not allowed
// while one is pending.
std::string pendingException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return "";
    env->ExceptionDescribe();
    env->ExceptionClear();
    return "a Java exception was thrown";
}

// Gives a new local reference on each call, which the caller deletes. The tests run in native code
// that never returns to Java, so the VM would not release these references by itself between
// calls.
jclass sdkClass() { return g_env->FindClass(kSdkClass); }

// The field must be a static Java int, as the "I" signature says. A misspelt name is not checked
// here: GetStaticFieldID would return null and leave an exception pending.
void setAnswer(const char* field, jint value) {
    jclass cls = sdkClass();
    g_env->SetStaticIntField(cls, g_env->GetStaticFieldID(cls, field, "I"), value);
    g_env->DeleteLocalRef(cls);
}

void setRefuse(bool on) {
    jclass cls = sdkClass();
    g_env->SetStaticBooleanField(cls, g_env->GetStaticFieldID(cls, "refuseAds", "Z"), on ? JNI_TRUE : JNI_FALSE);
    g_env->DeleteLocalRef(cls);
}

// The calls the stand-in recorded since the last take.
std::vector<std::string> takeCalls() {
    jclass cls = sdkClass();
    jmethodID m = g_env->GetStaticMethodID(cls, "takeCalls", "()Ljava/lang/String;");
    auto s = static_cast<jstring>(g_env->CallStaticObjectMethod(cls, m));
    std::vector<std::string> out;
    std::istringstream in(eng::jni::toString(g_env, s));
    for (std::string line; std::getline(in, line);) out.push_back(line);
    g_env->DeleteLocalRef(s);
    g_env->DeleteLocalRef(cls);
    return out;
}

jstring str(const char* s) { return g_env->NewStringUTF(s); }

bool logged(const std::string& line) {
    // Compares whole lines, so a test has to give the exact log text; a part of a line does not
    // match.
    for (const auto& l : eng::logLines())
        if (l == line) return true;
    return false;
}

// The VM and the loaded library last for the whole process, while the engine, its singletons and
// the bridge's static state are set up and reset around each test. Whatever a test changes on the
// Java side therefore has to be put back by SetUp.
class JvmTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(vmEnv(), nullptr) << g_vmError;
        // Set only after the load has gone through, since a failed ASSERT leaves SetUp early; the
        // next test then tries again. Once it is true, the library is not loaded a second time.
        static bool loaded = false;
        if (!loaded) {
            jclass cls = sdkClass();
            ASSERT_NE(cls, nullptr) << pendingException(g_env);
            jmethodID load = g_env->GetStaticMethodID(cls, "loadLibrary", "(Ljava/lang/String;)V");
            jstring path = str(TAZZLE_LIBRARY_FILE);
            g_env->CallStaticVoidMethod(cls, load, path);
            ASSERT_EQ(pendingException(g_env), "");
            g_env->DeleteLocalRef(path);
            g_env->DeleteLocalRef(cls);
            loaded = true;
        }
        ASSERT_EQ(eng::jni::vm(), g_vm) << "the library's JNI_OnLoad remembers the VM";

        eng::host::Config cfg;
        cfg.resourceRoot = TAZZLE_RES_DIR;
        eng::host::configure(cfg);
        G_File::initSearchPath(0);
        G_GC::getShared()->load();
        G_GD::getShared()->load(G_GD::GD_CNT);
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(G_UIMgr::getShared());
        eng::Director::instance()->runWithScene(scene);
        eng::host::step(1);
        // These answers are static Java fields, which resetting the engine does not touch. Without
        // this the 777 or the refusal set by one test would still hold in the next.
        setAnswer("adReady", 1);
        setAnswer("language", 0);
        setAnswer("adult", 0);
        setAnswer("antiTimeDur", -1);
        setRefuse(false);
        // Drops the calls and log lines produced by the start-up above, because the tests compare
        // the whole call list and look for their own lines in the log.
        takeCalls();
        eng::clearLog();
    }
    void TearDown() override {
        // Run as one process (not through ctest), the next case starts from fresh singletons too.
        eng::host::resetAll();
        G_SharedPool::releaseShared();
        // These are static members, so they outlive a test. A callback left here could refer to
        // local variables of a test that has already returned.
        SMS_Charge::sms_isDoing = 0;
        SMS_Charge::m_rwdAdCB = nullptr;
        SMS_Charge::resetSwitches();
        SMS_Charge::sms_savePath.clear();
    }

    // Calls a static void method of a stand-in class and fails the test on a Java exception.
    template <class... Args>
    void callJava(const char* cls, const char* name, const char* sig, Args... args) {
        // The arguments go through C varargs, where nothing converts them to the types in the
        // signature; callers therefore write jint(4) and pass jstring as it is. A failed ASSERT
        // here leaves only this helper, and the calling test goes on.
        jclass c = g_env->FindClass(cls);
        ASSERT_NE(c, nullptr);
        jmethodID m = g_env->GetStaticMethodID(c, name, sig);
        ASSERT_NE(m, nullptr) << name;
        g_env->CallStaticVoidMethod(c, m, args...);
        ASSERT_EQ(pendingException(g_env), "") << name;
        g_env->DeleteLocalRef(c);
    }
};

}  // namespace

TEST_F(JvmTest, OutgoingCallsReachTheirJavaMethodsAndReturnTheirResults) {
    // Each answer differs from the one SetUp gives (3 against 0, 777 against -1), so a default
    // coming back cannot pass for the Java result.
    setAnswer("language", 3);
    setAnswer("adult", 1);
    setAnswer("antiTimeDur", 777);
    setAnswer("adReady", 0);

    SMS_Charge::sms_openUrl(URL_MORE_GAMES);
    SMS_Charge::sms_exitGame();
    SMS_Charge::sms_playAds_banner(true);
    SMS_Charge::sms_playAds_native(false);
    EXPECT_FALSE(SMS_Charge::sms_isAdReady(2));
    SMS_Charge::sms_connectFB();
    SMS_Charge::sms_disconnectFB();
    SMS_Charge::sms_sharedFB();
    EXPECT_EQ(SMS_Charge::sms_getLanguage(), 3);
    EXPECT_TRUE(SMS_Charge::sms_isAdult());
    EXPECT_EQ(SMS_Charge::sms_getAntiTimeDur(), 777);
    // Five different values show that no argument is swapped, and -7 and the largest jint show
    // that sign and full width survive the crossing.
    SMS_Charge::firebaseEvents(10002, 1, 12, -7, 2147483647, 0);
    // Readiness is an int in Java and a bool here: 5 has to count as ready just as 1 does.
    setAnswer("adReady", 5);
    EXPECT_TRUE(SMS_Charge::sms_isAdReady(1));

    const std::vector<std::string> expected = {
        "openUrl 100", "exitGame", "playAds_banner 1", "playAds_native 0", "isAdReady 2", "connectFB",
        "disconnectFB", "sharedFB", "getLanguage", "isAdultEnable", "getAntiTimeDur",
        "firebaseEvents 10002 1 12 -7 2147483647 0", "isAdReady 1",
    };
    // Comparing the whole list also checks the order and that no extra call was made.
    EXPECT_EQ(takeCalls(), expected);
    for (const char* line : {"start call openUrl", "start call sms_exitGame", "start call playAds_banner",
                             "playAds_native start call", "isAdReady start call", "connectFB start call",
                             "disconnectFB start call", "sharedFB start call", "getLanguage start call",
                             "isAdultEnable start call", "getAntiTimeDur start call", "start call firebaseEvents"})
        EXPECT_TRUE(logged(line)) << line;
    EXPECT_TRUE(eng::jni::calls().empty()) << "with a VM the stand-in table is not used";
}

TEST_F(JvmTest, AnAdRequestIsSentAndItsAnswerFromAJavaThreadGrantsOnTheMainThread) {
    G_GameRun* run = G_GameRun::getShared();
    G_GDBase* base = G_GD::getShared()->getBase();
    G_Music::getShared()->play_BG(MUSIC_BG_MAIN, true);
    ASSERT_TRUE(run->setBuyStart(2, 4, 0));
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"isAdReady 2", "playAds_reward 2 4", "firebaseEvents 1 4 0 0 0 0"}));
    // The purses are read before the answer, so the checks below measure what was granted,
    // whatever the loaded data held.
    const int diamonds = base->getMoney(G_GDBase::MONEY_DIAMOND);
    const int gold = base->getMoney(G_GDBase::MONEY_GOLD);
    // A marker that neither switch list contains. While slot 0 still reads 9, no list has been
    // applied.
    SMS_Charge::s_switchesInfo[0] = 9;

    jstring sw1 = str("1 0 1"), path = str("/sdcard/velko/"), sw2 = str("7");
    callJava(kSdkClass, "answerFromJavaThread", "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V", sw1,
             path, jint(4), sw2);
    // The Java thread has finished; none of its work has run yet.
    EXPECT_EQ(SMS_Charge::s_switchesInfo[0], 9);
    EXPECT_EQ(run->m_buyState, 1);
    EXPECT_EQ(SMS_Charge::sms_isDoing, 1);
    EXPECT_TRUE(SMS_Charge::sms_savePath.empty());
    EXPECT_EQ(eng::Audio::shared()->record().musicState, eng::AudioRecord::State::Playing);

    eng::host::step(1);
    std::vector<std::string> order;
    for (const auto& l : eng::logLines())
        if (l.rfind("switches = ", 0) == 0 || l.rfind("save path = ", 0) == 0) order.push_back(l);
    EXPECT_EQ(order, (std::vector<std::string>{"switches = 1 0 1", "save path = /sdcard/velko/", "switches = 7"}));
    // The lists are applied in order: "1 0 1" puts 1 in slot 0, then "7" replaces it. The second
    // list has a single value, so slot 2 still reads the 1 that ended the first.
    EXPECT_EQ(SMS_Charge::s_switchesInfo[0], 7);
    EXPECT_EQ(SMS_Charge::s_switchesInfo[2], 1);
    EXPECT_EQ(SMS_Charge::sms_savePath, "/sdcard/velko/");
    EXPECT_EQ(SMS_Charge::sms_isDoing, 0);
    EXPECT_EQ(run->m_buyState, 2);
    EXPECT_TRUE(run->m_rwdGot);
    EXPECT_FALSE(run->m_fbConnected);   // connected, then disconnected
    EXPECT_EQ(base->getMoney(G_GDBase::MONEY_DIAMOND), diamonds + 10 + 30);   // the ad, the share
    EXPECT_EQ(base->getMoney(G_GDBase::MONEY_GOLD), gold + 500);             // the first connection
    EXPECT_EQ(eng::Audio::shared()->record().musicState, eng::AudioRecord::State::Paused);
    g_env->DeleteLocalRef(sw1);
    g_env->DeleteLocalRef(path);
    g_env->DeleteLocalRef(sw2);
}

TEST_F(JvmTest, ADirectRequestIsCalledBackOnTheMainThread) {
    // A vector rather than a flag, so a callback that ran twice would show as two entries. The
    // lambda holds references to these locals, which is sound as long as it runs before the test
    // returns.
    std::vector<int> got;
    std::thread::id where;
    SMS_Charge::sms_playAds_reward(2, 14, [&](int earned) {
        got.push_back(earned);
        where = std::this_thread::get_id();
    });
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"playAds_reward 2 14"}));
    jstring sw = str("0");
    callJava(kSdkClass, "answerFromJavaThread", "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V", sw, sw,
             jint(14), sw);
    EXPECT_TRUE(got.empty());
    eng::host::step(1);
    EXPECT_EQ(got, (std::vector<int>{1}));
    EXPECT_EQ(where, std::this_thread::get_id());
    g_env->DeleteLocalRef(sw);
}

TEST_F(JvmTest, ARefusingJavaLayerGetsTheRequestAnsweredAtOnce) {
    setRefuse(true);
    G_GameRun* run = G_GameRun::getShared();
    // No frame is stepped in this test: the refusal has to be handled inside the call itself,
    // leaving the purchase state at 0 and no request in progress.
    EXPECT_FALSE(run->setBuyStart(2, 3, 0));
    EXPECT_EQ(run->m_buyState, 0);
    EXPECT_EQ(SMS_Charge::sms_isDoing, 0);
    std::vector<int> got;
    SMS_Charge::sms_playAds_reward(2, 14, [&](int e) { got.push_back(e); });
    // A refused request still calls back, with 0 where an earned reward gives 1, so the caller is
    // not left waiting.
    EXPECT_EQ(got, (std::vector<int>{0}));
    EXPECT_EQ(SMS_Charge::sms_isDoing, 0);
    const auto calls = takeCalls();
    // Counts the two requests instead of comparing the list, since other calls may be recorded
    // around them.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "playAds_reward 2 3"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "playAds_reward 2 14"), 1);
}

TEST_F(JvmTest, FocusNativeFromAJavaThreadPausesAndResumes) {
    G_Music* music = G_Music::getShared();
    music->play_BG(MUSIC_BG_PAIR, true);
    const int ef = music->play_EF(MUSIC_EF_CAR_SPEED1, true);
    callJava(kSoundClass, "focusFromJavaThread", "(I)V", jint(0));
    // Still playing, because the native has only queued its work; the pause takes effect in the
    // next frame, for the music and the running effect alike.
    EXPECT_EQ(eng::Audio::shared()->record().musicState, eng::AudioRecord::State::Playing);
    eng::host::step(1);
    EXPECT_EQ(eng::Audio::shared()->record().musicState, eng::AudioRecord::State::Paused);
    EXPECT_EQ(eng::Audio::shared()->record().effect(ef)->state, eng::AudioRecord::State::Paused);
    callJava(kSoundClass, "focusFromJavaThread", "(I)V", jint(1));
    eng::host::step(1);
    EXPECT_EQ(eng::Audio::shared()->record().musicState, eng::AudioRecord::State::Playing);
    EXPECT_EQ(eng::Audio::shared()->record().effect(ef)->state, eng::AudioRecord::State::Playing);
}

TEST_F(JvmTest, ExitConfirmedOnAJavaThreadEndsTheEngine) {
    callJava(kSdkClass, "confirmExitFromJavaThread", "()V");
    // Checked before the step to show that the Java thread does not end the engine itself; the
    // queued work does so in the next frame.
    EXPECT_FALSE(eng::Director::instance()->hasEnded());
    eng::host::step(1);
    EXPECT_TRUE(logged("exit game-------------------"));
    EXPECT_TRUE(eng::Director::instance()->hasEnded());
}
