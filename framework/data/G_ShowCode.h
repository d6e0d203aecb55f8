// The reward display's show code: the kind in bits 24-31, the kind's payload in bits 0-23 (gold
// and diamonds carry the amount). Whoever credits a reward makes the code; the reward display
// reads it. 32 bits, read as unsigned.
#pragma once
#include <cstdint>

namespace Y_Arcade {

struct G_ShowCode {
    using SHOW_CODE = std::uint32_t;
    enum SHOW_KIND {
        KIND_ITEMS = 0,
        KIND_SKIN = 1,
        KIND_DIAMOND = 2,
        KIND_VIP = 3,
        KIND_EVENT = 4,
        KIND_GOLD = 5,
        KIND_BUNDLE_HONGBAO = 6,
        KIND_BUNDLE_OTHER = 7
    };
    static constexpr SHOW_CODE makeCode(unsigned kind, unsigned payload) {
        return (SHOW_CODE(kind & 0xFFu) << 24) | (payload & 0xFFFFFFu);
    }
    static constexpr unsigned kindOf(SHOW_CODE code) { return code >> 24; }
    static constexpr unsigned payloadOf(SHOW_CODE code) { return code & 0xFFFFFFu; }
};

}  // namespace Y_Arcade
