// The host's input script parser, with every verb the host registers: the input is a script.
#include "FuzzSupport.h"
#include "host/HostApp.h"
#include "host/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (tazzle::HostApp::registerVerbs(), true);
    (void)registered;
    const std::string text(reinterpret_cast<const char*>(data), size);
    tazzle::InputScript script;
    std::string error;
    const bool ok = script.parse(text, "fuzz.txt", error);
    if (!ok && error.rfind("fuzz.txt:", 0) != 0) std::abort();   // every error names the file and line
    // An error line stays short and prints no raw control byte, whatever the input.
    if (!ok && error.size() > 2048) std::abort();
    for (const char ch : error)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) std::abort();
    if (ok) {
        long last = 0;
        for (const auto& c : script.commands()) {
            if (c.frame < 1 || c.frame < last || !tazzle::InputScript::hasVerb(c.verb)) std::abort();
            last = c.frame;
        }
    }
    return 0;
}
