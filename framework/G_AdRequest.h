// The one pending ad request, in one place: what was sent to the Java layer (waiting, its ad id,
// its callback) and what a screen asked through the game-run state (kind, ad id, value, and the
// state idle / waiting for the answer / earned and not yet consumed).
//
// SMS_Charge (sms_isDoing, m_rwdAdType, m_rwdAdCB) and G_GameRun (m_buyKind, m_buyType,
// m_buyValue, m_buyState) keep their names for these fields as references into this holder, so
// their many readers stay as they are. A new game-run state starts with no screen request; the
// request sent to the Java layer outlives it, as an answer may still come.
//
// Main thread only; a process-wide object that needs no start-up.
#pragma once
#include <functional>

namespace Y_Arcade {

class G_AdRequest {
public:
    enum STATE { STATE_IDLE = 0, STATE_WAITING = 1, STATE_EARNED = 2 };

    // Sent to the Java layer.
    int sdkWaiting = 0;                      // 1 while a request waits for its answer
    int sdkAdId = 0;                         // the ad id of that request, 0 when none waits
    std::function<void(int)> sdkCallback;    // its callback, told 1 earned or 0

    // Asked by a screen through the game-run state.
    int kind = 0;
    int adId = 0;
    int value = 0;
    int state = STATE_IDLE;

    void clearScreenRequest() { kind = adId = value = state = 0; }

    static G_AdRequest s_shared;
};

}  // namespace Y_Arcade
