// Harness of the in-game page tests: the front end's running scene with the screen manager, the
// built resource tree and tables, fresh save records and the SDK answered (FrontEnv), plus
// recording roles for the pages a round leaves to, taps at screen points and a way to run on a
// resource tree that lacks chosen files (a screen whose scene file is missing is not built).
#pragma once
#include <dirent.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "framework/G_RoundScreens.h"
#include "casual/pages/RoundRoles.h"
#include "eng/host.h"
#include "framework/G_File.h"
#include "framework/G_Music.h"
#include "framework/G_UIMgr.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/PopupTestEnv.h"
#include "testing/ImageFiles.h"
#include "testing/TempDir.h"

namespace pagetest {

class RoundPageEnv : public fronttest::FrontEnv {
protected:
    void SetUp() override {
        FrontEnv::SetUp();
        fillRoundPopups();
        // The pages a round leaves to: recorded, not built.
        recordLeave(Y_Arcade::G_RoundScreens::PAGE_PREPARE, [this] { left.push_back("prepare"); });
        recordLeave(Y_Arcade::G_RoundScreens::PAGE_MENU, [this] { left.push_back("menu"); });
        run = Y_Arcade::G_GameRun::getShared();
        run->reset();
    }
    void TearDown() override {
        Y_Arcade::G_RoundScreens::clear();
        FrontEnv::TearDown();
    }

    // From now on the resource tree is the built one without the named files of res/ui/.
    void withoutUi(const std::set<std::string>& missing) {
        const std::string from = TAZZLE_RES_DIR;
        DIR* d = ::opendir(from.c_str());
        ASSERT_NE(d, nullptr);
        while (dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            if (n == "." || n == ".." || n == "ui") continue;
            ASSERT_EQ(::symlink((from + "/" + n).c_str(), res.file(n).c_str()), 0) << n;
        }
        ::closedir(d);
        eng::testing::writeFile(res.file("ui/.keep"), "");
        d = ::opendir((from + "/ui").c_str());
        ASSERT_NE(d, nullptr);
        while (dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            if (n == "." || n == ".." || missing.count(n)) continue;
            ASSERT_EQ(::symlink((from + "/ui/" + n).c_str(), res.file("ui/" + n).c_str()), 0) << n;
        }
        ::closedir(d);
        eng::host::Config cfg = eng::host::config();
        cfg.resourceRoot = res.path();
        eng::host::configure(cfg);
        Y_Arcade::G_File::initSearchPath(0);
    }

    // n frames, each with the audio tick the root layer gives (the effects' replay guard).
    static void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            eng::host::step();
            Y_Arcade::G_Music::getShared()->update(0.02f);
        }
    }
    static void tap(float x, float y) {
        eng::host::tap(0, x, y);
        frames();
    }
    bool hasPop() const { return mgr->hasPop(); }
    // Takes every popup off the layer at once (a test's way to say "the popup has gone").
    void dropPops() { mgr->getPopLayer()->removeAllChildren(); }

    Y_Arcade::G_GameRun* run = nullptr;
    std::vector<std::string> left;   // "prepare" / "menu": where the page left to
    eng::testing::TempDir res;
};

}  // namespace pagetest
