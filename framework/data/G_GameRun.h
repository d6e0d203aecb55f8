// The game-run state: what is going on right now (boot phase, the mode and stage being entered or
// played, the running round's state and results, the screen's ad request, the banner request
// count, the social flag, the ad-offer switch copy, the earned-reward flag and anti-addiction
// timing). A pooled singleton, never saved. Main thread only; the SDK natives post their work here.
//
// Decisions of this file:
// - updateAnti: when the SDK reports more played seconds than it did last time (not negative), the
//   new report replaces the day's seconds in the base record (saved) and becomes the reference for
//   the next report, so neither the SDK's count nor the local one goes backwards.
// - setBuyStart returns true only when the request is still waiting for its answer after it was
//   sent: a request that the Java layer cannot take (method missing, call refused) is answered at
//   once as not earned and reported as false. Analytics of the request are sent either way.
#pragma once
#include "framework/Export.h"

#include "framework/G_AdRequest.h"
#include "framework/G_SharedClass.h"

namespace eng {
class Node;
struct Vec2;
}  // namespace eng

namespace Y_Arcade {

class TAZZLE_EXPORT G_GameRun : public G_SharedClass {
public:
    enum BOOT_PHASE {
        BOOT_LOGO = 0,      // health notice done: maker logo (switch 0), then the cover page
        BOOT_HEALTH = 1,    // start: show the health notice
        BOOT_COVER = 2,     // the loading cover page runs; no main tick yet
        BOOT_LOADED = 3,    // tables and save files loaded; the main tick runs
        BOOT_MENU = 4,      // the head menu has been entered; the main tick runs
        BOOT_WAIT = 100     // a boot splash is showing
    };

    enum RUN_STATE {
        RUN_PLAYING = 0,
        RUN_LOST = 2,            // revive declined or timed out
        RUN_OVER_LOSE = 3,       // round over as a loss
        RUN_TIME_UP = 5,         // time limit or winning score reached
        RUN_OVER_WIN = 6,        // round over as a win
        RUN_REVIVE_OFFER = 7,    // the hero failed: offer a revive
        RUN_WAIT_POP = 8,        // waiting for a popup to decide
        RUN_REVIVE = 9,          // revive accepted
        RUN_EXIT_ENTRY = 11,     // quit to the mode's entry page
        RUN_RESULT_DONE = 12,    // the round's result popups are done
        RUN_EXIT_MENU = 13,      // quit to the head menu
        RUN_NEXT_STAGE = 14      // next stage
    };

    // The slots of m_resultStats: each in-game page writes its own when its round ends and the
    // end-of-round statistics read them as the mode table says.
    enum RESULT_SLOT {
        STAT_KILLS = 0,        // snake, sword, car
        STAT_FOODS = 1,        // snake, sword
        STAT_VIRUSES = 2,      // snake virus levels
        STAT_CHAIN_BEST = 3,   // fruit: the longest cut chain
        STAT_COMBOS = 4,       // fruit: completed combos; pair: pairs matched late in a combo
        STAT_HITS = 5,         // fruit: cuts; knife: fruits hit
        STAT_MISSES = 6,       // fruit
        STAT_AWARD_GOLD = 7,   // pair: gold from award tiles
        STAT_CNT = 8
    };
    static constexpr int kStatCnt = STAT_CNT;
    static constexpr int kAntiLimit = 1800;   // seconds of play a day
    static constexpr float kAntiAskPeriod = 60.0f;

    static G_GameRun* getShared();
    ~G_GameRun() override;

    void reset();   // zeroes the round block (m_runState .. m_reviveTimes)
    void updateTimer(float dt);
    void updateAnti(float dt);
    void initAnti();
    bool isAnti() const { return m_antiState == 2; }
    bool isAntiEnable() const;
    bool isHongbaoEnable() const;
    void setBannerShow(int n);

    // The ad request through the game-run state.
    bool setBuyStart(int kind, int type, int value);
    void setBuySucc();
    void setBuyOver();
    bool isBuySucc_ad() const { return m_buyState == 2 && m_buyKind >= 0; }

    // The "no ad available" tip ("imgs/ad_no.png"), added to parent at pos with z 200.
    static void showTip_adFailed(eng::Node* parent, const eng::Vec2& pos);

    int m_bootPhase = BOOT_HEALTH;
    int m_modeIdx = 0;
    int m_stageIdx = 0;
    int m_bgIdx = 0;
    float m_eventPopTime = 9999.0f;
    // Round block.
    int m_runState = RUN_PLAYING;
    int m_resultTime = 0;
    int m_resultScore = 0;
    int m_resultStage = 0;
    int m_resultStats[kStatCnt] = {};
    int m_reviveTimes = 0;
    // The screen's ad request, in the one ad request holder (G_AdRequest).
    int& m_buyKind = G_AdRequest::s_shared.kind;
    int& m_buyType = G_AdRequest::s_shared.adId;
    int& m_buyValue = G_AdRequest::s_shared.value;
    int& m_buyState = G_AdRequest::s_shared.state;   // 0 idle, 1 waiting for the answer, 2 earned
    int m_bannerShow = 0;
    bool m_fbConnected = false;
    bool m_adOffer = false;
    bool m_rwdGot = false;
    int m_antiState = 0;  // 0 off, 1 counting, 2 the day's play time is used up
    int m_antiTimeDur = -1;
    float m_antiTimeAcc = 0.0f;

    static G_GameRun* s_pShared;

private:
    G_GameRun() { G_AdRequest::s_shared.clearScreenRequest(); }
};

}  // namespace Y_Arcade
