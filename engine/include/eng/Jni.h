// JNI helper: the Java VM the library was loaded into, per-thread environments, static method
// lookup and calls with int arguments, Java strings, and a table of stand-in Java methods for
// runs without a VM (tests and the headless host).
//
// - With a VM: env() attaches the calling thread if needed; findStatic does FindClass +
//   GetStaticMethodID; a miss clears the pending exception and reports the method missing; calls
//   pass jvalue arrays; an exception thrown by the Java method is cleared and reported as a failed
//   call (result 0). The stand-in table is not consulted.
// - Without a VM: findStatic looks the (class, method, signature) triple up in the stand-in table;
//   calls run the stand-in and are recorded in calls(). A method in neither is missing.
// - Nothing is cached between lookups: every findStatic looks again.
// - Calls check the signature against the call: only int arguments and an int or void result
//   ("(I)V", "(II)V", "(IIIIII)V", "()V", "()I", "(I)I", ...) are supported, and the number of
//   arguments must match the signature; anything else is logged and not called (result 0).
// - Main thread only (env() may be called on any thread).
#pragma once
#include <jni.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace eng {
namespace jni {

void setVM(JavaVM* vm);
JavaVM* vm();
JNIEnv* env();   // null without a VM or when the thread cannot be attached

struct Method {
    JNIEnv* env = nullptr;
    jclass cls = nullptr;       // a local reference with a VM; freed by release()
    jmethodID id = nullptr;
    const void* standIn = nullptr;   // set when the stand-in table answered
    std::string className, name, sig;
};

// False = missing (the method is left empty).
bool findStatic(Method& m, const char* cls, const char* name, const char* sig);
// True when the method was called and returned normally.
bool callVoid(Method& m, std::initializer_list<jint> args = {});
jint callInt(Method& m, std::initializer_list<jint> args = {}, bool* ok = nullptr);
void release(Method& m);

// Modified UTF-8 contents of a Java string (the chars are released); "" for null.
std::string toString(JNIEnv* env, jstring s);

// Stand-in Java methods: called with the int arguments, return the int result (ignored for V).
using StandIn = std::function<jint(const std::vector<jint>& args)>;
void addStandIn(const std::string& cls, const std::string& name, const std::string& sig, StandIn fn);
void removeStandIn(const std::string& cls, const std::string& name, const std::string& sig);
void clearStandIns();

struct Call {
    std::string cls, name, sig;
    std::vector<jint> args;
};
const std::vector<Call>& calls();   // stand-in calls in call order
void clearCalls();

}  // namespace jni
}  // namespace eng

// Called by the VM when it loads the library: remembers the VM; returns JNI_VERSION_1_6.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
