#include "host/SdkVerbs.h"

#include <limits>
#include <string>
#include <vector>

#include "framework/SdkNatives.h"
#include "host/InputScript.h"
#include "host/SdkStandIn.h"

namespace tazzle {

namespace {

using Args = std::vector<std::string>;

bool oneInt(const Args& args, long& out, std::string& error) {
    // The entry points take an int: a value outside its range is refused, not wrapped.
    if (args.size() != 1 || !InputScript::parseInt(args[0], out) || out < std::numeric_limits<int>::min() ||
        out > std::numeric_limits<int>::max()) {
        error = "expects one whole number";
        return false;
    }
    return true;
}

// A verb taking one whole number and handing it to an entry point.
void intVerb(const char* verb, void (*entry)(int)) {
    InputScript::registerVerb(
        verb,
        [entry](const Args& args, std::string& error) {
            long v = 0;
            if (!oneInt(args, v, error)) return false;
            entry(static_cast<int>(v));
            return true;
        },
        [](const Args& args, std::string& error) {
            long v = 0;
            return oneInt(args, v, error);
        });
}

std::string joined(const Args& args) {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ' ';
        out += args[i];
    }
    return out;
}

// The ad answer ends the stand-in's waiting request (when the stand-in runs) before it reaches the
// library, which alone decides what it pays.
void answerAd(int result) {
    SdkStandIn::answer(result);
    sms_playAdsResult(result);
}

}  // namespace

void registerSdkVerbs() {
    intVerb("ad", &answerAd);
    intVerb("focus", &sms_windowFocusChanged);
    intVerb("fb-connect", &sms_connectFBResult);
    intVerb("fb-disconnect", &sms_disconnectFBResult);
    intVerb("fb-share", &sms_sharedFBResult);
    InputScript::registerVerb("switches", [](const Args& args, std::string&) {
        sms_setSwitches(joined(args).c_str());
        return true;
    });
    InputScript::registerVerb(
        "exit",
        [](const Args& args, std::string& error) {
            if (!args.empty()) {
                error = "takes no arguments";
                return false;
            }
            sms_exitGameResult();
            return true;
        },
        [](const Args& args, std::string& error) {
            if (args.empty()) return true;
            error = "takes no arguments";
            return false;
        });
    const auto onePath = [](const Args& args, std::string& error) {
        if (args.size() == 1) return true;
        error = "expects one path";
        return false;
    };
    InputScript::registerVerb(
        "save-path",
        [onePath](const Args& args, std::string& error) {
            if (!onePath(args, error)) return false;
            sms_savePath(args[0].c_str());
            return true;
        },
        onePath);
}

}  // namespace tazzle
