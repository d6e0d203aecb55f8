/*
 * Calls static Java methods that take ints and give back an int or nothing, either through a real
 * VM or through C++ functions registered in a table. findStatic resolves a class, name and
 * signature into a Method, callVoid and callInt run it through the shared invoke, and release
 * drops what the lookup holds. A VM, once set, decides the route: lookups then go to Java and
 * leave the table alone. Calls to registered functions are recorded, those to Java are not. VM
 * pointer, table and record live in one state object built on first use.
 */
#include "eng/Jni.h"

#include <map>
#include <tuple>

#include "eng/Log.h"
#include "eng/Reset.h"

namespace eng {
namespace jni {

namespace {

using Key = std::tuple<std::string, std::string, std::string>;

struct State {
    JavaVM* vm = nullptr;
    std::map<Key, StandIn> table;
    std::vector<Call> calls;
};

// Acts at level All and empties the table and the call record; the VM pointer is left set.
void resetJni(ResetLevel level) {
    if (level != ResetLevel::All) return;
    clearStandIns();
    clearCalls();
}

// The object is deliberately left undeleted, so it can still be used during static destruction.
// The one-time initializer also registers the reset hook, which keeps it from being added twice.
State& state() {
    static State* s = [] {
        addResetHook(&resetJni);
        return new State();
    }();
    return *s;
}

// Parses a signature of int arguments and an int or void result: "(II)V" -> 2 args, 'V'.
bool parseSig(const std::string& sig, size_t& argc, char& result) {
    if (sig.size() < 3 || sig[0] != '(') return false;
    size_t i = 1;
    argc = 0;
    while (i < sig.size() && sig[i] == 'I') {
        ++argc;
        ++i;
    }
    // Exactly ')' and one result character must remain. For "(II)V" the scan stops at i = 3, and 3
    // + 2 equals the size 5; for "(J)V" it stops at i = 1, and 1 + 2 is not 4.
    if (i + 2 != sig.size() || sig[i] != ')') return false;
    result = sig[i + 1];
    return result == 'V' || result == 'I';
}

// Few JNI functions may be called while an exception is pending, so it is cleared before going on.
// True means there was one.
bool clearException(JNIEnv* e) {
    if (e && e->ExceptionCheck()) {
        e->ExceptionClear();
        return true;
    }
    return false;
}

// Runs the method; false when it could not be called or threw.
bool invoke(Method& m, std::initializer_list<jint> args, char wanted, jint& result) {
    result = 0;
    size_t argc = 0;
    char ret = 0;
    // Checked before either route is taken: the JNI call reads as many values as the signature
    // names and has no way to see how many were passed.
    if (!parseSig(m.sig, argc, ret) || ret != wanted || argc != args.size()) {
        log("jni: %s.%s%s cannot be called with %zu int argument(s) as %s", m.className.c_str(),
            m.name.c_str(), m.sig.c_str(), args.size(), wanted == 'V' ? "void" : "int");
        return false;
    }
    if (m.env && m.cls && m.id) {
        jvalue values[16];
        if (args.size() > 16) return false;
        size_t k = 0;
        for (jint a : args) values[k++].i = a;
        if (wanted == 'V')
            m.env->CallStaticVoidMethodA(m.cls, m.id, values);
        else
            result = m.env->CallStaticIntMethodA(m.cls, m.id, values);
        if (clearException(m.env)) {
            log("jni: %s.%s%s threw; the call failed", m.className.c_str(), m.name.c_str(), m.sig.c_str());
            // The value of a call that threw has no meaning, so the caller gets 0.
            result = 0;
            return false;
        }
        return true;
    }
    if (m.standIn) {
        State& s = state();
        // Searched again by key instead of following m.standIn, because the entry may have been
        // erased or emptied since findStatic.
        auto it = s.table.find(Key{m.className, m.name, m.sig});
        if (it == s.table.end() || !it->second) {
            log("jni: stand-in %s.%s%s was removed before the call", m.className.c_str(), m.name.c_str(),
                m.sig.c_str());
            return false;
        }
        std::vector<jint> argv(args);
        // Recorded before the function runs, so calls it makes itself come later in the record.
        s.calls.push_back(Call{m.className, m.name, m.sig, argv});
        // A copy, so a stand-in that changes the table during its own call stays valid.
        StandIn fn = it->second;
        result = fn(argv);
        if (wanted == 'V') result = 0;
        return true;
    }
    log("jni: %s.%s%s was not looked up", m.className.c_str(), m.name.c_str(), m.sig.c_str());
    return false;
}

}  // namespace

void setVM(JavaVM* v) { state().vm = v; }
JavaVM* vm() { return state().vm; }

JNIEnv* env() {
    JavaVM* v = state().vm;
    if (!v) return nullptr;
    JNIEnv* e = nullptr;
    // A JNIEnv belongs to one thread, so it is asked for here instead of being kept in the state.
    // A thread the VM does not know yet is attached.
    jint rc = v->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    if (rc == JNI_OK) return e;
    if (rc == JNI_EDETACHED) {
        if (v->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) == JNI_OK) return e;
        log("jni: could not attach the thread to the VM");
        return nullptr;
    }
    log("jni: GetEnv failed (%d)", static_cast<int>(rc));
    return nullptr;
}

// Drops an earlier lookup in m first. When the lookup itself fails, the names stay in m, so a
// later call can log which method was not looked up.
bool findStatic(Method& m, const char* cls, const char* name, const char* sig) {
    release(m);
    if (!cls || !name || !sig) return false;
    m.className = cls;
    m.name = name;
    m.sig = sig;
    if (state().vm) {
        JNIEnv* e = env();
        if (!e) return false;
        jclass c = e->FindClass(cls);
        // FindClass throws for a missing class, and that exception must be gone before
        // GetStaticMethodID is called.
        if (clearException(e) || !c) {
            if (c) e->DeleteLocalRef(c);
            return false;
        }
        jmethodID id = e->GetStaticMethodID(c, name, sig);
        if (clearException(e) || !id) {
            e->DeleteLocalRef(c);
            return false;
        }
        m.env = e;
        // This is a local reference, owned by m until release deletes it through the same env.
        m.cls = c;
        m.id = id;
        return true;
    }
    State& s = state();
    auto it = s.table.find(Key{cls, name, sig});
    if (it == s.table.end() || !it->second) return false;
    // invoke tests this pointer for null and does not follow it.
    m.standIn = &it->second;
    return true;
}

bool callVoid(Method& m, std::initializer_list<jint> args) {
    jint ignored = 0;
    return invoke(m, args, 'V', ignored);
}

// A failed call returns 0, which is also a possible result; pass ok to tell them apart.
jint callInt(Method& m, std::initializer_list<jint> args, bool* ok) {
    jint result = 0;
    bool done = invoke(m, args, 'I', result);
    if (ok) *ok = done;
    return result;
}

// Calling it twice does no harm, as the pointers are null after the first time. The names are
// kept.
void release(Method& m) {
    if (m.env && m.cls) m.env->DeleteLocalRef(m.cls);
    m.env = nullptr;
    m.cls = nullptr;
    m.id = nullptr;
    m.standIn = nullptr;
}

std::string toString(JNIEnv* e, jstring s) {
    if (!e || !s) return "";
    const char* chars = e->GetStringUTFChars(s, nullptr);
    if (!chars) {
        clearException(e);
        return "";
    }
    // Copied before the buffer goes back to the VM; the bytes are in JNI's modified UTF-8.
    std::string out(chars);
    e->ReleaseStringUTFChars(s, chars);
    return out;
}

// Replaces an entry with the same key. An empty function is stored, but findStatic treats it as
// absent.
void addStandIn(const std::string& cls, const std::string& name, const std::string& sig, StandIn fn) {
    state().table[Key{cls, name, sig}] = std::move(fn);
}

void removeStandIn(const std::string& cls, const std::string& name, const std::string& sig) {
    state().table.erase(Key{cls, name, sig});
}

void clearStandIns() { state().table.clear(); }

const std::vector<Call>& calls() { return state().calls; }
void clearCalls() { state().calls.clear(); }

}  // namespace jni
}  // namespace eng

// The runtime calls this on loading the library; from then on lookups take the VM route.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    eng::jni::setVM(vm);
    return JNI_VERSION_1_6;
}
