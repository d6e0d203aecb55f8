// The differences tests' resource root: the casual world harness plus the shipped picture scenes,
// the tutorial scene, the marker and error figures and the sparkle, linked from the built
// resource tree; a recording page listener; tap points of the areas and between them.
#pragma once
#include <unistd.h>

#include <string>
#include <vector>

#include "casual/CasualWorldEnv.h"
#include "casual/differences/DifferencesNode.h"
#include "casual/differences/G_DiffListener.h"
#include "eng/Files.h"
#include "eng/ui/Widget.h"
#include "framework/G_File.h"

namespace difftest {

class DiffEnv : public casualtest::WorldEnv {
protected:
    void SetUp() override {
        casualtest::WorldEnv::SetUp();
        Y_Arcade::G_File::initSearchPath(2);   // "ui/" and "ani/", as the cover sets them
        for (int p = 1; p <= 6; ++p) link("ui/ui28dif_level" + std::to_string(p) + ".csb");
        link("ui/ui27teachNode1.csb");
        link("ui/ui13game12.csb");
        link("ani/dif_marker.ExportJson");
        link("ani/dif_error.ExportJson");
        link("ani/dif_lizi.plist");
    }

    void link(const std::string& name) {
        std::string to = res.file(name);
        eng::testing::writeFile(to, "");
        ::unlink(to.c_str());
        ASSERT_EQ(::symlink((std::string(TAZZLE_RES_DIR) + "/" + name).c_str(), to.c_str()), 0) << name;
    }
    void unlinkRes(const std::string& name) {
        ::unlink(res.file(name).c_str());
        eng::Files::shared()->purge();   // the resource tree changed after it was learnt
    }

    // The centre of area i's button on screen (the place of the area, shown or hidden).
    static eng::Vec2 areaPoint(Y_Arcade::DifferencesNode* pic, int i) {
        eng::Node* area = pic->getPicture()->getChildByTag(100 + i);
        return area->convertToWorldSpace(eng::Vec2(30, 30));
    }
    // A point of the picture between the areas (its centre lies between two rows of areas).
    static eng::Vec2 gapPoint(Y_Arcade::DifferencesNode* pic) {
        return pic->getPicture()->convertToWorldSpace(eng::Vec2(95, 125));
    }
};

}  // namespace difftest
