/*
 * Answers the app's calls of the SDK class from one process-wide state. install() resets that
 * state and adds the functions that stand for the Java methods; a playAds_reward call then marks a
 * request as waiting, which outstanding() reports until answer() ends it. answer() only updates
 * this state and prints, so passing the result to the library is left to its caller. uninstall()
 * removes the functions and clears the state.
 */
#include "host/SdkStandIn.h"

#include <vector>

#include "eng/Jni.h"

namespace tazzle {

namespace {

constexpr const char* kSdkClass = "com/quillmor/velko/sdk/SdkManager";

struct State {
    bool installed = false;
    bool waiting = false;
    int kind = 0;
    int id = 0;
    SdkStandIn::Answers answers;
    SdkStandIn::Printer print;
};

State& state() {
    static State s;
    return s;
}

void say(const std::string& line) {
    if (state().print) state().print(line);
}

jint recordOnly(const std::vector<jint>&) { return 0; }

}  // namespace

void SdkStandIn::install(Printer print, const Answers& answers) {
    State& s = state();
    // Drops the printer and any request left waiting by an earlier install.
    s = State{};
    s.installed = true;
    s.answers = answers;
    s.print = std::move(print);
    // The functions capture nothing and read state() when called, so they see the answers of the
    // latest install.
    eng::jni::addStandIn(kSdkClass, "getLanguage", "()I", [](const std::vector<jint>&) { return state().answers.language; });
    eng::jni::addStandIn(kSdkClass, "isAdultEnable", "()I", [](const std::vector<jint>&) { return state().answers.adult; });
    eng::jni::addStandIn(kSdkClass, "getAntiTimeDur", "()I",
                         [](const std::vector<jint>&) { return state().answers.antiTimeDur; });
    eng::jni::addStandIn(kSdkClass, "playAds_reward", "(II)V", [](const std::vector<jint>& args) {
        State& st = state();
        st.waiting = true;
        // There is one slot, so a second request replaces the first; a missing argument reads as
        // 0.
        st.kind = args.size() > 0 ? args[0] : 0;
        st.id = args.size() > 1 ? args[1] : 0;
        say("sdk: ad request kind " + std::to_string(st.kind) + " id " + std::to_string(st.id) +
            " waits for 'ad N'");
        return 0;
    });
    eng::jni::addStandIn(kSdkClass, "playAds_banner", "(I)V", &recordOnly);
    eng::jni::addStandIn(kSdkClass, "playAds_native", "(I)V", &recordOnly);
    eng::jni::addStandIn(kSdkClass, "isAdReady", "(I)I", [](const std::vector<jint>&) { return 1; });
}

void SdkStandIn::uninstall() {
    if (!state().installed) return;
    // Names and signatures repeat those given to install(), so a method added there needs its line
    // here too.
    eng::jni::removeStandIn(kSdkClass, "playAds_reward", "(II)V");
    eng::jni::removeStandIn(kSdkClass, "playAds_banner", "(I)V");
    eng::jni::removeStandIn(kSdkClass, "playAds_native", "(I)V");
    eng::jni::removeStandIn(kSdkClass, "isAdReady", "(I)I");
    eng::jni::removeStandIn(kSdkClass, "getLanguage", "()I");
    eng::jni::removeStandIn(kSdkClass, "isAdultEnable", "()I");
    eng::jni::removeStandIn(kSdkClass, "getAntiTimeDur", "()I");
    state() = State{};
}

void SdkStandIn::install(Printer print) { install(std::move(print), Answers{}); }

bool SdkStandIn::installed() { return state().installed; }

bool SdkStandIn::outstanding(int& kind, int& id) {
    const State& s = state();
    // kind and id are left as the caller set them when nothing waits.
    if (!s.waiting) return false;
    kind = s.kind;
    id = s.id;
    return true;
}

void SdkStandIn::answer(int result) {
    State& s = state();
    if (!s.installed) return;
    if (s.waiting) {
        say("sdk: ad " + std::to_string(result) + " answers kind " + std::to_string(s.kind) + " id " +
            std::to_string(s.id));
        s.waiting = false;
    } else {
        say("sdk: ad " + std::to_string(result) + " answers no request");
    }
}

}  // namespace tazzle
