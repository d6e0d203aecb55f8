// The ids of an ad request: what kind of ad is asked for and what it pays. Plain enums, so the
// game-run state, the screens and the worlds can name an ad without the ad grants or any popup.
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

}  // namespace Y_Arcade
