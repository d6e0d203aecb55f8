// The JNI helper: the stand-in table without a VM (found, missing, arguments recorded, signature
// checks), Java strings, and, where a JDK is installed, the same calls through a real VM.
#include <dlfcn.h>
#include <glob.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "eng/Jni.h"
#include "eng/Log.h"
#include "eng/host.h"

namespace jni = eng::jni;

namespace {

// Exercises the JNI helper in two settings. Without a VM, lambdas are registered under a class,
// name and signature, looked up into a jni::Method, called through it, and then checked against
// the record in jni::calls(). With a real VM, JNI_OnLoad receives it and the same lookup and call
// functions run against JDK classes, or the case is skipped when no VM starts. The table, the
// record and the VM pointer outlive a single test, so both fixtures reset them in TearDown, and
// the VM fixture also unsets the VM.
const char* kSdk = "com/quillmor/velko/sdk/SdkManager";

class JniTable : public ::testing::Test {
protected:
    void SetUp() override {
        jni::addStandIn(kSdk, "playAds_reward", "(II)V", [](const std::vector<jint>&) { return 0; });
        jni::addStandIn(kSdk, "getLanguage", "()I", [](const std::vector<jint>&) { return 2; });
        // The answer depends on the argument, so a test can tell that the value arrived: 3 gives
        // 1, 4 gives 0.
        jni::addStandIn(kSdk, "isAdReady", "(I)I", [](const std::vector<jint>& a) { return a.at(0) == 3 ? 1 : 0; });
        jni::addStandIn(kSdk, "firebaseEvents", "(IIIIII)V", [](const std::vector<jint>&) { return 0; });
    }
    void TearDown() override { eng::host::resetAll(); }
};

struct Lookup {
    const char* cls;
    const char* name;
    const char* sig;
    bool found;
};

TEST_F(JniTable, LookupFindsOnlyTheExactClassNameAndSignature) {
    const Lookup cases[] = {
        {kSdk, "playAds_reward", "(II)V", true},
        {kSdk, "getLanguage", "()I", true},
        {kSdk, "playAds_reward", "(I)V", false},           // other signature
        {kSdk, "playAds_banner", "(I)V", false},           // not registered
        {"com/other/SdkManager", "getLanguage", "()I", false},
        {kSdk, "getlanguage", "()I", false},               // names are case-sensitive
    };
    for (const Lookup& c : cases) {
        SCOPED_TRACE(std::string(c.name) + c.sig);
        // A new Method for each row keeps an earlier hit from standing in for a later miss.
        jni::Method m;
        EXPECT_EQ(jni::findStatic(m, c.cls, c.name, c.sig), c.found);
        // This is also reached after a miss, so release has to accept a Method that found nothing.
        jni::release(m);
    }
    EXPECT_TRUE(jni::calls().empty());   // lookups are not calls
}

TEST_F(JniTable, CallsPassArgumentsAndResultsAndAreRecorded) {
    jni::Method m;
    ASSERT_TRUE(jni::findStatic(m, kSdk, "firebaseEvents", "(IIIIII)V"));
    EXPECT_TRUE(jni::callVoid(m, {10002, 1, 5, 0, 0, -7}));
    // The same Method is looked up again without a release in between, so findStatic must replace
    // what it held.
    ASSERT_TRUE(jni::findStatic(m, kSdk, "isAdReady", "(I)I"));
    bool ok = false;
    EXPECT_EQ(jni::callInt(m, {3}, &ok), 1);
    EXPECT_TRUE(ok);
    // Here 0 is a real answer. A refused call also returns 0, and only the ok flag separates the
    // two.
    EXPECT_EQ(jni::callInt(m, {4}), 0);
    ASSERT_TRUE(jni::findStatic(m, kSdk, "getLanguage", "()I"));
    EXPECT_EQ(jni::callInt(m), 2);
    jni::release(m);

    const auto& calls = jni::calls();
    // One firebaseEvents call, two isAdReady calls and one getLanguage call, in that order. Index
    // 3 is therefore the call without arguments.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].cls, kSdk);
    EXPECT_EQ(calls[0].name, "firebaseEvents");
    EXPECT_EQ(calls[0].sig, "(IIIIII)V");
    EXPECT_EQ(calls[0].args, (std::vector<jint>{10002, 1, 5, 0, 0, -7}));
    EXPECT_EQ(calls[1].args, std::vector<jint>{3});
    EXPECT_TRUE(calls[3].args.empty());
}

TEST_F(JniTable, CallsThatDoNotMatchTheSignatureAreRefused) {
    jni::Method m;
    ASSERT_TRUE(jni::findStatic(m, kSdk, "playAds_reward", "(II)V"));
    EXPECT_FALSE(jni::callVoid(m, {1}));            // too few arguments
    EXPECT_FALSE(jni::callVoid(m, {1, 2, 3}));      // too many
    // Starts as true so that only callInt can have turned it false.
    bool ok = true;
    EXPECT_EQ(jni::callInt(m, {1, 2}, &ok), 0);     // void method called for an int
    EXPECT_FALSE(ok);
    // The lookup succeeds because it only has to match the signature text. It is the call that
    // refuses, since a string parameter cannot be passed as an int.
    jni::addStandIn(kSdk, "openUrl", "(Ljava/lang/String;)V", [](const std::vector<jint>&) { return 0; });
    ASSERT_TRUE(jni::findStatic(m, kSdk, "openUrl", "(Ljava/lang/String;)V"));
    EXPECT_FALSE(jni::callVoid(m, {}));             // only int arguments are supported
    jni::Method empty;
    EXPECT_FALSE(jni::callVoid(empty));             // never looked up
    EXPECT_TRUE(jni::calls().empty());
    jni::release(m);
}

TEST_F(JniTable, RemovedStandInsAreMissingAndNothingIsCached) {
    jni::Method m;
    ASSERT_TRUE(jni::findStatic(m, kSdk, "getLanguage", "()I"));
    jni::removeStandIn(kSdk, "getLanguage", "()I");
    bool ok = true;
    // m was filled while the entry existed, so this shows that the call consults the table again
    // instead of using a function held in m.
    EXPECT_EQ(jni::callInt(m, {}, &ok), 0);         // removed between lookup and call
    EXPECT_FALSE(ok);
    EXPECT_FALSE(jni::findStatic(m, kSdk, "getLanguage", "()I"));
    jni::addStandIn(kSdk, "getLanguage", "()I", [](const std::vector<jint>&) { return 4; });
    ASSERT_TRUE(jni::findStatic(m, kSdk, "getLanguage", "()I"));
    EXPECT_EQ(jni::callInt(m), 4);                  // a new answer is seen at once

    // A stand-in may change the table during its own call.
    jni::addStandIn(kSdk, "exitGame", "()V", [](const std::vector<jint>&) {
        // The entry disappears while its own lambda is running, so the helper must not depend on
        // the table entry once the call has started.
        jni::removeStandIn(kSdk, "exitGame", "()V");
        return 0;
    });
    ASSERT_TRUE(jni::findStatic(m, kSdk, "exitGame", "()V"));
    EXPECT_TRUE(jni::callVoid(m));
    EXPECT_FALSE(jni::findStatic(m, kSdk, "exitGame", "()V"));

    jni::clearStandIns();
    EXPECT_FALSE(jni::findStatic(m, kSdk, "playAds_reward", "(II)V"));
    EXPECT_EQ(jni::calls().size(), 2u);
    jni::clearCalls();
    EXPECT_TRUE(jni::calls().empty());
}

TEST_F(JniTable, FullResetClearsTableAndRecord) {
    jni::Method m;
    ASSERT_TRUE(jni::findStatic(m, kSdk, "getLanguage", "()I"));
    jni::callInt(m);
    // The same reset that TearDown relies on. If it left the table or the record behind, later
    // tests would inherit them.
    eng::host::resetAll();
    EXPECT_TRUE(jni::calls().empty());
    EXPECT_FALSE(jni::findStatic(m, kSdk, "getLanguage", "()I"));
}

TEST(JniNoVm, StringsAndLoadHookWithoutAVm) {
    EXPECT_EQ(jni::toString(nullptr, nullptr), "");
    EXPECT_EQ(JNI_OnLoad(nullptr, nullptr), JNI_VERSION_1_6);
    EXPECT_EQ(jni::vm(), nullptr);
    EXPECT_EQ(jni::env(), nullptr);
}

// ---- with a real VM, when the JDK's libjvm can be found (not under AddressSanitizer, whose
// signal handling does not mix with the VM's)

#if defined(__SANITIZE_ADDRESS__)
#define ENG_NO_JVM 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang announces the sanitizer through __has_feature, other compilers through the macro tested
// above. The test is nested because a preprocessor without __has_feature could not parse the
// expression if it shared a line with the defined() check.
#define ENG_NO_JVM 1
#endif
#endif

// Gives the process's one VM, or null when none can be started. The static initializer runs once,
// so a failure is remembered as well, and the VM is not destroyed between tests because HotSpot
// cannot create a second one in the same process.
JavaVM* startVm() {
#ifdef ENG_NO_JVM
    return nullptr;
#else
    static JavaVM* vm = [] () -> JavaVM* {
        glob_t g{};
        if (glob("/usr/lib/jvm/*/lib/server/libjvm.so", 0, nullptr, &g) != 0) return nullptr;
        // With several JDKs the first path in glob's sorted order is used. The path belongs to g,
        // so the library is opened before globfree.
        void* lib = g.gl_pathc ? dlopen(g.gl_pathv[0], RTLD_NOW | RTLD_GLOBAL) : nullptr;
        globfree(&g);
        if (!lib) return nullptr;
        using Create = jint (*)(JavaVM**, void**, void*);
        // The entry point is looked up at run time, so the test program needs no link to libjvm
        // and still starts on machines without a JDK.
        auto create = reinterpret_cast<Create>(dlsym(lib, "JNI_CreateJavaVM"));
        if (!create) return nullptr;
        JavaVMInitArgs args{};
        JavaVMOption opts[1];
        opts[0].optionString = const_cast<char*>("-Xrs");   // leave the process's signals alone
        args.version = JNI_VERSION_1_6;
        args.nOptions = 1;
        args.options = opts;
        args.ignoreUnrecognized = JNI_TRUE;
        JavaVM* v = nullptr;
        JNIEnv* e = nullptr;
        // Creating the VM also attaches the calling thread, which is why the tests can use
        // jni::env() on the main thread directly.
        if (create(&v, reinterpret_cast<void**>(&e), &args) != JNI_OK) return nullptr;
        return v;
    }();
    return vm;
#endif
}

class JniVm : public ::testing::Test {
protected:
    void SetUp() override {
        vm = startVm();
        // A skip in SetUp leaves out the test body, but TearDown still runs, so it has to work
        // with a null vm.
        if (!vm) GTEST_SKIP() << "no Java VM available";
        ASSERT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_6);
    }
    void TearDown() override {
        eng::host::resetAll();
        // Only the helper's pointer is dropped; the VM itself keeps running for the next test.
        // Without this, later table tests would be looked up in the VM.
        jni::setVM(nullptr);
    }
    JavaVM* vm = nullptr;
};

TEST_F(JniVm, StaticMethodsFoundCalledOrMissing) {
    ASSERT_EQ(jni::vm(), vm);
    ASSERT_NE(jni::env(), nullptr);
    // The stand-in table is not consulted while a VM is set.
    jni::addStandIn("java/lang/Math", "nope", "()I", [](const std::vector<jint>&) { return 1; });

    const Lookup cases[] = {
        {"java/lang/Math", "abs", "(I)I", true},
        {"java/lang/Math", "max", "(II)I", true},
        {"java/lang/Math", "abs", "(II)I", false},
        {"java/lang/Math", "nope", "()I", false},
        {"com/quillmor/velko/sdk/SdkManager", "getLanguage", "()I", false},
    };
    for (const Lookup& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + "." + c.name + c.sig);
        jni::Method m;
        EXPECT_EQ(jni::findStatic(m, c.cls, c.name, c.sig), c.found);
        // A failed class or method lookup raises a Java error, and most JNI calls are not allowed
        // while one is pending.
        EXPECT_FALSE(jni::env()->ExceptionCheck());   // a miss leaves no pending exception
        jni::release(m);
    }

    jni::Method m;
    ASSERT_TRUE(jni::findStatic(m, "java/lang/Math", "abs", "(I)I"));
    EXPECT_EQ(jni::callInt(m, {-5}), 5);
    ASSERT_TRUE(jni::findStatic(m, "java/lang/Math", "max", "(II)I"));
    EXPECT_EQ(jni::callInt(m, {3, 9}), 9);
    ASSERT_TRUE(jni::findStatic(m, "java/lang/System", "gc", "()V"));
    EXPECT_TRUE(jni::callVoid(m));
    // A Java exception is cleared and reported as a failed call.
    ASSERT_TRUE(jni::findStatic(m, "java/lang/Math", "floorDiv", "(II)I"));
    bool ok = true;
    // Dividing by zero makes floorDiv throw an ArithmeticException, so the helper has to return 0
    // and set ok to false.
    EXPECT_EQ(jni::callInt(m, {1, 0}, &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(jni::env()->ExceptionCheck());
    jni::release(m);
    EXPECT_TRUE(jni::calls().empty());
}

TEST_F(JniVm, StringsAndOtherThreads) {
    JNIEnv* e = jni::env();
    // The last two bytes are one accented letter in UTF-8. The text must come back byte for byte,
    // with the letter neither split nor replaced.
    jstring s = e->NewStringUTF("switches = 1 0 -3 \xc3\xa9");
    EXPECT_EQ(jni::toString(e, s), "switches = 1 0 -3 \xc3\xa9");
    e->DeleteLocalRef(s);
    EXPECT_EQ(jni::toString(e, nullptr), "");

    jint got = 0;
    // A JNIEnv is valid only on its own thread, so the worker asks for one itself and does not
    // reuse e.
    std::thread t([&] {
        JNIEnv* te = jni::env();   // attaches this thread
        // got stays 0 in this case, so the check after the join fails instead of the thread
        // crashing.
        if (!te) return;
        jni::Method m;
        if (jni::findStatic(m, "java/lang/Math", "abs", "(I)I")) got = jni::callInt(m, {-42});
        jni::release(m);
        // A native thread must detach before it ends. The Method is released first, while the
        // thread is still attached.
        vm->DetachCurrentThread();
    });
    t.join();
    EXPECT_EQ(got, 42);
}

}  // namespace
