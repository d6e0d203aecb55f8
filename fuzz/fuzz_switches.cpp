// The remote switch string: the input is the string the Java layer sends (up to its first NUL).
#include <cstring>

#include "FuzzSupport.h"
#include "eng/Log.h"
#include "framework/SMS_Charge.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Y_Arcade::SMS_Charge;
    const std::string text(reinterpret_cast<const char*>(data), size);
    SMS_Charge::resetSwitches();
    SMS_Charge::setSwitches(text.c_str());
    // Slots past the last number sent keep their defaults.
    size_t spaces = 0;
    for (const char* p = text.c_str(); *p; ++p) spaces += *p == ' ';
    for (size_t slot = spaces + 1; slot < SMS_Charge::SWITCH_CNT; ++slot) {
        SMS_Charge::SWITCH_TYPE s = static_cast<SMS_Charge::SWITCH_TYPE>(slot);
        int before = SMS_Charge::getSwitchInfo(s);
        SMS_Charge::resetSwitches();
        if (SMS_Charge::getSwitchInfo(s) != before) std::abort();
        SMS_Charge::setSwitches(text.c_str());
    }
    (void)SMS_Charge::isModeOpen_all();
    eng::clearLog();
    return 0;
}
