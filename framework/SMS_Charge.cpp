/*
 * Forwards framework requests to static methods of the Java SDK class and keeps what comes back:
 * the switch table, the save path and the state of the ad request. An outgoing call builds a
 * short-lived SdkMethod, which looks the method up, makes the call and releases it at the end of
 * the scope. An ad request marks itself as waiting before it calls Java, and further requests are
 * dropped while that mark stands. The switch readers work on the table that setSwitches rewrites,
 * so a new switch string takes effect at the next read.
 */
#include "framework/SMS_Charge.h"

#include <cstdint>
#include <utility>

#include "eng/Audio.h"
#include "eng/Director.h"
#include "eng/Jni.h"
#include "eng/Log.h"
#include "framework/G_AdRequest.h"
#include "framework/G_AdReward.h"
#include "framework/G_ModeTable.h"
#include "framework/G_Music.h"

namespace Y_Arcade {

namespace {
// Until the Java layer sends switches: loading fade (3), every mode offered (9), ad offers (10) and
// the second menu link (13) on, everything else off.
constexpr int kSwitchDefaults[SMS_Charge::SWITCH_CNT] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0x7FFFFFFF, 1, 0, 0, 1, 0, 0, 0};
}  // namespace

// Same values as kSwitchDefaults. Keep the two lists equal, or resetSwitches will bring back a
// table other than the one the program starts with.
int SMS_Charge::s_switchesInfo[SWITCH_CNT] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0x7FFFFFFF, 1, 0, 0, 1, 0, 0, 0};
// This and the two references below are aliases into the shared request holder, not copies: a
// write through either name changes the same request.
int& SMS_Charge::sms_isDoing = G_AdRequest::s_shared.sdkWaiting;
std::function<void(int)>& SMS_Charge::m_rwdAdCB = G_AdRequest::s_shared.sdkCallback;
int& SMS_Charge::m_rwdAdType = G_AdRequest::s_shared.sdkAdId;
std::string SMS_Charge::sms_savePath;

namespace {

// One lookup of a static method of the SDK class, with its found or missing line; the method is
// released when the call is done.
class SdkMethod {
public:
    SdkMethod(const char* name, const char* sig, const char* foundLine, const char* missingLine) {
        m_found = eng::jni::findStatic(m_method, SMS_Charge::kSdkClass, name, sig);
        eng::log("%s", m_found ? foundLine : missingLine);
    }
    ~SdkMethod() { eng::jni::release(m_method); }
    // Not copyable, because each copy would release the same looked-up method in its destructor.
    SdkMethod(const SdkMethod&) = delete;
    SdkMethod& operator=(const SdkMethod&) = delete;

    bool found() const { return m_found; }
    bool callVoid(std::initializer_list<jint> args = {}) {
        return m_found && eng::jni::callVoid(m_method, args);
    }
    // The method's result, or `fallback` when it is missing or its call failed.
    jint callInt(jint fallback, std::initializer_list<jint> args = {}) {
        if (!m_found) return fallback;
        // The separate flag tells a failed call from a real result, so a method that answers 0 is
        // not replaced by the fallback.
        bool ok = false;
        const jint r = eng::jni::callInt(m_method, args, &ok);
        return ok ? r : fallback;
    }

private:
    eng::jni::Method m_method;
    bool m_found = false;
};

void callVoidSimple(const char* name, const char* found, const char* missing) {
    SdkMethod m(name, "()V", found, missing);
    m.callVoid();
}

}  // namespace

void SMS_Charge::sms_openUrl(URL_TYPE_INDEX index) {
    SdkMethod m("openUrl", "(I)V", "start call openUrl", "openUrl not exist");
    m.callVoid({static_cast<jint>(index)});
}

void SMS_Charge::sms_exitGame() {
    callVoidSimple("exitGame", "start call sms_exitGame", "sms_exitGame not exist");
}

bool SMS_Charge::callPlayAds(int kind, int type) {
    SdkMethod m("playAds_reward", "(II)V", "start call playAds_reward", "playAds_reward not exist");
    return m.callVoid({kind, type});
}

void SMS_Charge::sms_playAds_reward(int kind, int type, std::function<void(int)> callback) {
    if (sms_isDoing) return;   // one request at a time; this one is dropped, its callback never runs
    // Flag, ad id and callback are stored before the Java call, because the failure path below
    // runs onAdResult at once and needs the complete request in place.
    sms_isDoing = 1;
    m_rwdAdType = type;
    m_rwdAdCB = std::move(callback);
    // A request the Java layer cannot take would otherwise never be answered and keep every
    // screen untouchable: answer it now as not earned.
    if (!callPlayAds(kind, type)) G_AdReward::onAdResult(0);
}

// For callers that need no answer: the request carries an empty callback but takes the same path
// and blocks other requests in the same way.
void SMS_Charge::sms_playAds_reward(int kind, int type) {
    if (sms_isDoing) return;
    sms_playAds_reward(kind, type, std::function<void(int)>());
}

void SMS_Charge::sms_playAds_banner(bool show) {
    SdkMethod m("playAds_banner", "(I)V", "start call playAds_banner", "playAds_banner not exist");
    m.callVoid({show ? 1 : 0});
}

void SMS_Charge::sms_playAds_native(bool show) {
    eng::log("------------- sms_playAds_native -- start");
    SdkMethod m("playAds_native", "(I)V", "playAds_native start call", "playAds_native not exist");
    m.callVoid({show ? 1 : 0});
}

// The fallback is 1, so a missing method or a failed call counts as ready. A request made on that
// answer still ends, since sms_playAds_reward answers a failed call itself.
bool SMS_Charge::sms_isAdReady(int kind) {
    SdkMethod m("isAdReady", "(I)I", "isAdReady start call", "isAdReady not exit");
    return m.callInt(1, {kind}) != 0;
}

void SMS_Charge::sms_connectFB() { callVoidSimple("connectFB", "connectFB start call", "connectFB not exist"); }

void SMS_Charge::sms_disconnectFB() {
    callVoidSimple("disconnectFB", "disconnectFB start call", "disconnectFB not exist");
}

void SMS_Charge::sms_sharedFB() { callVoidSimple("sharedFB", "sharedFB start call", "sharedFB not exist"); }

// Without an answer from Java the language is 0 (LANGUAGE_CN), which is also the value the cover
// page tests before it fades its loading panel.
int SMS_Charge::sms_getLanguage() {
    SdkMethod m("getLanguage", "()I", "getLanguage start call", "getLanguage not exist");
    return m.callInt(0);
}

bool SMS_Charge::sms_isAdult() {
    SdkMethod m("isAdultEnable", "()I", "isAdultEnable start call", "isAdultEnable not exit");
    return m.callInt(0) != 0;
}

// The fallback is -1 rather than 0, so a caller can tell a missing answer from a duration of zero.
int SMS_Charge::sms_getAntiTimeDur() {
    SdkMethod m("getAntiTimeDur", "()I", "getAntiTimeDur start call", "getAntiTimeDur not exit");
    return m.callInt(-1);
}

void SMS_Charge::firebaseEvents(int a, int b, int c, int d, int e, int f) {
    SdkMethod m("firebaseEvents", "(IIIIII)V", "start call firebaseEvents", "firebaseEvents not exist");
    m.callVoid({a, b, c, d, e, f});
}

// An index outside the table reads as 0, which getSwitchInfo_b reports as off.
int SMS_Charge::getSwitchInfo(SWITCH_TYPE i) {
    const int k = static_cast<int>(i);
    return (k >= 0 && k < SWITCH_CNT) ? s_switchesInfo[k] : 0;
}

// Slots that hold masks or other numbers give false here: the default 0x7FFFFFFF of the mode mask
// is not 1.
bool SMS_Charge::getSwitchInfo_b(SWITCH_TYPE i) { return getSwitchInfo(i) == 1; }

namespace {
uint32_t modeMask() { return static_cast<uint32_t>(SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_MODE_OPEN]); }
}  // namespace

bool SMS_Charge::isModeOpen(int mode) {
    // The unsigned remainder keeps the shift within 0 to 31 for any int. Mode 33 reads bit 1, and
    // mode -1 reads bit 31, which the default mask leaves clear.
    const uint32_t bit = static_cast<uint32_t>(mode) % 32u;
    return (modeMask() >> bit) & 1u;
}
// 0x3FFF has bits 0 to 13 set, so one closed mode is enough for false: 0x1FFF lacks bit 13 and
// fails.
bool SMS_Charge::isModeOpen_all() { return (modeMask() & 0x3FFFu) == 0x3FFFu; }
bool SMS_Charge::isModeOpen_any_snake() { return (modeMask() & G_ModeTable::openMask(G_ModeTable::OPEN_SNAKE)) != 0; }
bool SMS_Charge::isModeOpen_any_fruit() { return (modeMask() & G_ModeTable::openMask(G_ModeTable::OPEN_FRUIT)) != 0; }
bool SMS_Charge::isModeOpen_any_pair() { return (modeMask() & G_ModeTable::openMask(G_ModeTable::OPEN_PAIR)) != 0; }

// Parses in place, digit by digit. "0 -1 12" gives slot 0 = 0, slot 1 = 0 - 1 = -1, and slot 2 =
// 1, then 1 * 10 + 2 = 12. Slots the text does not reach keep their former values.
void SMS_Charge::setSwitches(const char* switches) {
    if (!switches) return;
    eng::log("switches = %s", switches);
    int slot = 0;
    bool minus = false;
    // Digits are added onto the slot's present value, so each slot is cleared before its first
    // digit. An empty string therefore still sets slot 0 to 0.
    s_switchesInfo[0] = 0;
    for (const char* p = switches; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == ' ') {
            // Numbers after the seventeenth are ignored; without this stop the next write would
            // land past the table. Two spaces in a row use up a slot and leave it 0.
            if (slot >= SWITCH_CNT - 1) break;
            ++slot;
            s_switchesInfo[slot] = 0;
            minus = false;
        } else if (c == '-') {
            minus = true;
        } else {
            const int d = static_cast<int>(c) - '0';
            if (d < 0 || d > 9) eng::log("set switches error! id = %d", slot);
            // Unsigned arithmetic: the slot wraps like a 32-bit int without undefined behaviour.
            uint32_t v = static_cast<uint32_t>(s_switchesInfo[slot]) * 10u;
            // A negative number grows downwards: "-12" becomes -1, then -10 - 2 = -12.
            v = minus ? v - static_cast<uint32_t>(d) : v + static_cast<uint32_t>(d);
            s_switchesInfo[slot] = static_cast<int>(v);
        }
    }
}

void SMS_Charge::resetSwitches() {
    for (int i = 0; i < SWITCH_CNT; ++i) s_switchesInfo[i] = kSwitchDefaults[i];
}

void SMS_Charge::onSavePath(const std::string& path) {
    sms_savePath = path;
    eng::log("save path = %s", sms_savePath.c_str());
}

void SMS_Charge::onExitGame() {
    eng::log("exit game-------------------");
    eng::Director::instance()->end();
}

void SMS_Charge::onWindowFocusChanged(int hasFocus) {
    // Reads the pointer directly, so a focus change does not create the music object. Once that
    // object exists it alone handles the change.
    if (G_Music* music = G_Music::s_pShared) {
        if (hasFocus == 1)
            music->resumeOnFocus();
        else
            music->pauseOnFocusLost();
        return;
    }
    // No audio singleton yet: both switches are still at their start value (on).
    eng::Audio* audio = eng::Audio::shared();
    // Any value other than 1 counts as focus lost.
    if (hasFocus == 1) {
        audio->resumeMusic();
        audio->resumeAllEffects();
    } else {
        audio->pauseMusic();
        audio->pauseAllEffects();
    }
}

}  // namespace Y_Arcade
