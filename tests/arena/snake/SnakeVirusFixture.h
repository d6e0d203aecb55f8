// A snake world in mode 1 on the built tables alone, with rounds sized for a stage as the page
// sizes them.
#pragma once
#include <algorithm>

#include "arena/snake/SnakeWorldFixture.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/VirusData.h"

namespace arenatest {

class SnakeVirusFixture : public SnakeWorldFixture {
protected:
    void SetUp() override {
        SnakeWorldFixture::SetUp();
        // The built tables alone, whatever an earlier test in this process loaded.
        Y_Arcade::G_GC::getShared()->unload();
        Y_Arcade::G_GC::getShared()->load();
        setMode(1);
    }
    void TearDown() override {
        Y_Arcade::G_GameRun::getShared()->m_stageIdx = 0;
        Y_Arcade::G_GC::getShared()->unload();
        SnakeWorldFixture::TearDown();
    }
    // Stage 0 in a 1024 x 1024 world with 150 pellets, later stages in 3072 x 3072 with 512; one snake
    // more than the stage's rivals.
    void stageRound(int stage) {
        Y_Arcade::G_GameRun::getShared()->m_stageIdx = stage;
        Y_Arcade::G_GameRun::getShared()->m_runState = Y_Arcade::G_GameRun::RUN_PLAYING;
        Y_Arcade::G_GC* gc = Y_Arcade::G_GC::getShared();
        int rows = gc->getCnt(Y_Arcade::G_GC::CFG_VIRUS_SNAKE);
        auto* row = static_cast<const Y_Arcade::VirusData*>(gc->get(Y_Arcade::G_GC::CFG_VIRUS_SNAKE, std::min(stage, rows - 1)));
        ASSERT_NE(row, nullptr);
        if (stage == 0)
            newRound(row->rivalCount + 1, 150, {1024, 1024});
        else
            newRound(row->rivalCount + 1, 512, {3072, 3072});
    }
};

}  // namespace arenatest
