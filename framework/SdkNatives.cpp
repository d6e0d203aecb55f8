// The natives of the Java layer and the plain C entry points they forward to. Every entry copies
// its arguments and posts the work to the main thread (the engine's posts are the only place where
// threads meet); nothing here touches the library's state on the caller's thread.
#include "framework/SdkNatives.h"

#include <jni.h>

#include <string>
#include <utility>

#include "eng/Director.h"
#include "eng/Jni.h"
#include "framework/G_AdReward.h"
#include "framework/SMS_Charge.h"

using Y_Arcade::G_AdReward;
using Y_Arcade::SMS_Charge;

namespace {
// The callable runs after the entry point has returned, so it must own everything it uses;
// captures of the caller's pointers or locals would dangle.
template <class Fn>
void toMainThread(Fn fn) {
    eng::Director::instance()->post(std::move(fn));
}

// The text is moved into the closure, which keeps the pointer from c_str() valid for the whole
// setSwitches call.
void postSwitches(std::string text) {
    toMainThread([text = std::move(text)] { SMS_Charge::setSwitches(text.c_str()); });
}

void postSavePath(std::string text) {
    toMainThread([text = std::move(text)] { SMS_Charge::onSavePath(text); });
}
}  // namespace

extern "C" {

// Because the answer is posted, one that Java gives from inside its playAds_reward call is handled
// only after sms_playAds_reward has returned.
void sms_playAdsResult(int result) {
    toMainThread([result] { G_AdReward::onAdResult(result); });
}

void sms_connectFBResult(int result) {
    toMainThread([result] { G_AdReward::onConnectFBResult(result); });
}

void sms_disconnectFBResult(int result) {
    toMainThread([result] { G_AdReward::onDisconnectFBResult(result); });
}

void sms_sharedFBResult(int result) {
    toMainThread([result] { G_AdReward::onSharedFBResult(result); });
}

void sms_exitGameResult(void) {
    toMainThread([] { SMS_Charge::onExitGame(); });
}

void sms_setSwitches(const char* switches) {
    // The null test must come before the conversion, since building a std::string from a null
    // pointer is undefined behaviour.
    if (switches) postSwitches(switches);
}

void sms_savePath(const char* path) {
    if (path) postSavePath(path);
}

void sms_windowFocusChanged(int hasFocus) {
    toMainThread([hasFocus] { SMS_Charge::onWindowFocusChanged(hasFocus); });
}

// The Java VM finds this native by its symbol name, built from package, class and method. Renaming
// either side alone breaks the link.
JNIEXPORT void JNICALL Java_com_quillmor_velko_sdk_SdkManager_playAdsCallBack(JNIEnv*, jclass, jint result) {
    sms_playAdsResult(result);
}

JNIEXPORT void JNICALL Java_com_quillmor_velko_sdk_SdkManager_connectFBResult(JNIEnv*, jclass, jint result) {
    sms_connectFBResult(result);
}

JNIEXPORT void JNICALL Java_com_quillmor_velko_sdk_SdkManager_disconnectFBResult(JNIEnv*, jclass,
                                                                                 jint result) {
    sms_disconnectFBResult(result);
}

JNIEXPORT void JNICALL Java_com_quillmor_velko_sdk_SdkManager_sharedFBResult(JNIEnv*, jclass, jint result) {
    sms_sharedFBResult(result);
}

JNIEXPORT void JNICALL Java_com_quillmor_velko_sdk_SdkManager_exitGameCallBack(JNIEnv*, jclass) {
    sms_exitGameResult();
}

JNIEXPORT void JNICALL Java_com_quillmor_velko_sdk_SdkManager_savePath(JNIEnv* env, jclass, jstring path) {
    // A jstring is a local reference, valid only during this native call and on this thread, so
    // the text is converted here and not in the posted work.
    if (path) postSavePath(eng::jni::toString(env, path));
}

JNIEXPORT void JNICALL Java_com_quillmor_velko_sdk_SdkManager_setSwitches(JNIEnv* env, jclass,
                                                                          jstring switches) {
    // A null string posts nothing, so the switch table keeps its values.
    if (switches) postSwitches(eng::jni::toString(env, switches));
}

// Declared by a different Java class from the other natives, hence the different package and class
// in the symbol.
JNIEXPORT void JNICALL Java_com_quillmor_sound_GameJniSound_handleOnWindowFocusChanged(JNIEnv*, jclass,
                                                                                       jint hasFocus) {
    sms_windowFocusChanged(hasFocus);
}

}  // extern "C"
