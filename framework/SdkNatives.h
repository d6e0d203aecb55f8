// Entry points through which the Java layer (and, without a Java VM, tests and the host) answers
// the library. Each copies its arguments and posts its work to the engine's main thread, where it
// runs in phase 2 of the next frame, before that frame's actions and updates, in arrival order.
// Safe to call from any thread.
//
// The JNI natives (Java_com_quillmor_velko_sdk_SdkManager_*, and
// Java_com_quillmor_sound_GameJniSound_handleOnWindowFocusChanged) forward to these.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#define TAZZLE_SDK_EXPORT __attribute__((visibility("default")))

TAZZLE_SDK_EXPORT void sms_playAdsResult(int result);         // answer to the outstanding ad request
TAZZLE_SDK_EXPORT void sms_connectFBResult(int result);       // social connect finished
TAZZLE_SDK_EXPORT void sms_disconnectFBResult(int result);    // social disconnect finished
TAZZLE_SDK_EXPORT void sms_sharedFBResult(int result);        // social share finished
TAZZLE_SDK_EXPORT void sms_exitGameResult(void);              // the player confirmed the exit dialog
// The string natives' work for callers without a VM (the text is copied; null changes nothing).
TAZZLE_SDK_EXPORT void sms_setSwitches(const char* switches); // the remote switch string
TAZZLE_SDK_EXPORT void sms_savePath(const char* path);        // the save path report
TAZZLE_SDK_EXPORT void sms_windowFocusChanged(int hasFocus);  // 1 focus regained, else lost

#ifdef __cplusplus
}
#endif
