// Answers of the Java layer to ad requests and social actions, run on the main thread: the fixed
// grants by ad id, the side effects of every earned ad (VIP progress, the rewarded-ads event task,
// the earned-reward flag), the request's callback, and the one-off social rewards.
//
// Decisions of this file (an answer is an outside input, so it is checked against the request):
// - An answer 2-13 grants, and counts as earned, only while a game-run request waits for its answer
//   (m_buyState 1) and the answer is that request's ad id; any other answer 2-13 is "not earned"
//   and pays nothing (stray, repeated or late answers, answers to another request).
// - An answer that is not earned, or an answer of 14 or more, ends a waiting game-run request
//   (state 1 -> 0) but never drops an earned reward still waiting for its screen (state 2).
// - Answers of 14 or more (the direct requests of the lucky wheel and the plant-defence game) are
//   earned only while a request with that ad id waits for its answer (SMS_Charge::m_rwdAdType),
//   once: VIP progress, the event task, the earned-reward flag and callback 1. A stray or repeated
//   one pays nothing.
// - Item and mode values are range-checked by the save records (an index outside changes nothing).
#pragma once
#include "framework/data/G_AdIds.h"

namespace Y_Arcade {

class G_AdReward {
public:
    static constexpr int kGoldGrant = 500;
    static constexpr int kDiamondGrant = 10;
    static constexpr int kItemGrant = 2;
    static constexpr int kFirstConnectGold = 500;
    static constexpr int kShareDiamonds = 30;

    // The answer to the outstanding ad request.
    static void onAdResult(int result);
    // The grant of an earned ad id 2-13 whose reward the answer pays (value: item or mode index);
    // ids whose screens grant, and ids outside 2-13, grant nothing here.
    static void grant(int type, int value);

    static void onConnectFBResult(int result);
    static void onDisconnectFBResult(int result);
    static void onSharedFBResult(int result);

    // Shows the reward display with a show code, through the screens' door.
    static void showGot(int showCode);
};

}  // namespace Y_Arcade
