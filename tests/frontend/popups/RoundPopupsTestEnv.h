// Harness of the round popups' tests: a fake round that plays the part of a game page (it reads
// the run state every frame while no popup shows and acts as the in-game pages do: revive offer on
// 7, revive on 9, the rank banner and the end of the round on 2 / 5, the statistics on 3 / 6,
// leaving on 11-13, the next stage on 14) and records what it did, plus the player's inputs:
// taps on a popup's widgets at their place on screen and answers of the SDK to ad requests.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "eng/host.h"
#include "eng/ui/Button.h"
#include "eng/ui/Widget.h"
#include "framework/G_UIMgr.h"
#include "framework/SdkNatives.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"
#include "frontend/popups/PopRoles.h"
#include "frontend/popups/Pop_OverStatistics.h"
#include "frontend/popups/Pop_Rank.h"
#include "frontend/popups/Pop_Revive.h"
#include "frontend/popups/PopupTestEnv.h"

namespace fronttest {

// What a round's page does with the run state, recorded as words: "revive" (offer shown),
// "revived", "rank N" (the banner's text), "lost", "won", "over" (statistics shown), "left S",
// "next".
class FakeRound {
public:
    void check() {
        using Y_Arcade::G_GameRun;
        if (Y_Arcade::G_UIMgr::getShared()->hasPop()) return;
        G_GameRun* run = G_GameRun::getShared();
        int& s = run->m_runState;
        switch (s) {
            case G_GameRun::RUN_REVIVE_OFFER:
                if (auto* pop = Y_Arcade::Pop_Revive::getShared()) pop->setIn(0, true);
                s = G_GameRun::RUN_WAIT_POP;
                said.push_back("revive");
                break;
            case G_GameRun::RUN_REVIVE:
                s = G_GameRun::RUN_PLAYING;
                said.push_back("revived");
                break;
            case G_GameRun::RUN_LOST:
            case G_GameRun::RUN_TIME_UP: {
                const bool won = s == G_GameRun::RUN_TIME_UP;
                s = won ? G_GameRun::RUN_OVER_WIN : G_GameRun::RUN_OVER_LOSE;
                said.push_back(won ? "won" : "lost");
                if (showsRank(run->m_modeIdx, won)) {
                    if (auto* rank = Y_Arcade::Pop_Rank::getShared()) rank->setIn(place, true);
                    said.push_back("rank " + std::to_string(place + 1));
                }
                break;
            }
            case G_GameRun::RUN_OVER_LOSE:
            case G_GameRun::RUN_OVER_WIN:
                s = G_GameRun::RUN_WAIT_POP;   // the results are in the game-run state already
                if (auto* stats = Y_Arcade::Pop_OverStatistics::getShared()) stats->setIn(1, true);
                said.push_back("over");
                break;
            case G_GameRun::RUN_EXIT_ENTRY:
            case G_GameRun::RUN_RESULT_DONE:
            case G_GameRun::RUN_EXIT_MENU:
                said.push_back("left " + std::to_string(s));
                s = G_GameRun::RUN_PLAYING;
                break;
            case G_GameRun::RUN_NEXT_STAGE:
                s = G_GameRun::RUN_PLAYING;
                said.push_back("next");
                break;
            default:
                break;
        }
    }

    // The snake arena (0, 2, 3) and the sword show the banner either way, the teams only when
    // won, the car and the casual games never.
    static bool showsRank(int mode, bool won) {
        using Y_Arcade::ModeData;
        if (mode == ModeData::MODE_SNAKE || mode == ModeData::MODE_SNAKE_BOSS1 || mode == ModeData::MODE_SNAKE_BOSS2 ||
            mode == ModeData::MODE_SWORD)
            return true;
        return mode == ModeData::MODE_SNAKE_TEAM && won;
    }

    int place = 0;
    std::vector<std::string> said;
};

class RoundEnv : public FrontEnv {
protected:
    void SetUp() override {
        FrontEnv::SetUp();
        run = Y_Arcade::G_GameRun::getShared();
        run->reset();
        run->m_modeIdx = 0;
        run->m_buyState = 0;
        run->m_buyKind = 0;
        run->m_buyType = 0;
        run->m_adOffer = true;
        run->m_fbConnected = false;
        base = Y_Arcade::G_GD::getShared()->getBase();
        achi = Y_Arcade::G_GD::getShared()->getAchi();
        Y_Arcade::G_Music::getShared()->update(1.0f);   // no replay guard left from earlier tests
    }
    void TearDown() override {
        Y_Arcade::PopRoles::clear();
        Y_Arcade::G_Music::getShared()->update(1.0f);   // and none for later tests
        FrontEnv::TearDown();
    }

    // n frames (with the root's audio tick), the round's page looking at the run state after each.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            eng::host::step();
            Y_Arcade::G_Music::getShared()->update(0.02f);
            round.check();
        }
    }
    // A tap on a widget where it lies on screen, then one frame.
    void tap(eng::Node* node) {
        auto* widget = dynamic_cast<eng::ui::Widget*>(node);
        ASSERT_NE(widget, nullptr);
        const eng::Vec2 at = widget->getWorldPosition();
        eng::host::tap(0, at.x, at.y);
        frames();
    }
    // The Java layer's answer to the ad request, then one frame.
    void ad(int result) {
        sms_playAdsResult(result);
        frames();
    }
    int gold() const { return base->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD); }
    int diamonds() const { return base->getMoney(Y_Arcade::G_GDBase::MONEY_DIAMOND); }
    void setGold(int g) { base->m_money[Y_Arcade::G_GDBase::MONEY_GOLD] = g; }

    Y_Arcade::G_GameRun* run = nullptr;
    Y_Arcade::G_GDBase* base = nullptr;
    Y_Arcade::G_GDAchi* achi = nullptr;
    FakeRound round;
};

}  // namespace fronttest
