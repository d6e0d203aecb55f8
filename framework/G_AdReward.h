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

namespace Y_Arcade {

// What kind of ad is asked for (first argument to the Java layer and to sms_isAdReady).
enum ADS_KIND { ADS_KIND_INTERSTITIAL = 1, ADS_KIND_REWARD = 2 };

// The ad id: what an ad pays. The Java layer answers an earned ad with the id it was given; 0 or 1
// means not earned (1 is also the normal end of an interstitial).
enum ADS_TYPE_INDEX {
    ADS_NONE = 0,
    ADS_INTERSTITIAL = 1,   // nothing
    ADS_REVIVE = 2,         // a revive (the revive popup grants it)
    ADS_GOLD = 3,           // 500 gold
    ADS_DIAMOND = 4,        // 10 diamonds
    ADS_ITEM = 5,           // item m_buyValue x 2
    ADS_ITEMS_SNAKE = 6,    // one each of items 0, 1, 2
    ADS_ITEMS_FRUIT = 7,    // one each of items 3, 4, 5
    ADS_ITEMS_PAIR = 8,     // one each of items 6, 7, 8
    ADS_SKIN = 9,           // skin m_buyValue (the pre-game page grants it)
    ADS_CHEST = 10,         // chest bonus or doubled achievement reward (their screens grant it)
    ADS_MODE_UNLOCK = 11,   // unlocks mode m_buyValue
    ADS_SNAKE_LV = 12,      // one snake level
    ADS_DIFF_HINT = 13,     // a spot-the-differences hint (its page grants it)
    ADS_LUCKY = 14,         // a lucky-wheel spin (through its callback)
    ADS_PLANT = 15          // a plant-defence reward (through its callback)
};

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

    // Shows the reward display popup with a show code, when the popup can be built.
    static void showGot(int showCode);
};

}  // namespace Y_Arcade
