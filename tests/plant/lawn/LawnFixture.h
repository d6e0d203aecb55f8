// Fixture of the lawn-object tests: the shipped resource set with every plant figure loaded into
// the DragonBones factory (as the app's loading does), or none of them for the missing-figure cases,
// and header-only images for the status display in a folder searched first.
#pragma once
#include "eng/Director.h"
#include "eng/Scene.h"
#include "eng/db/Display.h"
#include "eng/db/Factory.h"
#include "eng/host.h"
#include "framework/G_Tools.h"
#include "plant/PlantTestSupport.h"
#include "plant/data/GameData.h"
#include "testing/ImageFiles.h"

namespace planttest {

class LawnFixture : public PlantFixture {
protected:
    void SetUp() override {
        PlantFixture::SetUp();
        GameData::getInstance()->loadData();
    }
    void TearDown() override {
        eng::host::resetAll();
        PlantFixture::TearDown();
    }
    // The status display's pictures, which the layer only reads the size of.
    void addStatusImages() {
        const std::string res = dir + "img_res/";
        eng::testing::writePng(res + "imgs/plantHpBarBg.png", 80, 10);
        eng::testing::writePng(res + "imgs/plantHpBar.png", 80, 10);
        eng::testing::writePng(res + "imgs/plantGradeNum.png", 120, 15);
        for (int k = 1; k <= 4; ++k) eng::testing::writePng(res + Y_Arcade::G_Tools::makeStr("imgs/plantGradeBg%d.png", k), 30, 30);
        eng::Files::shared()->addSearchPath(res, true);
    }
    static void dropFigures() { eng::db::Factory::shared()->clear(); }
    // Runs a scene holding `node`, so its actions and animations advance.
    static eng::Scene* stage(eng::Node* node) {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(node);
        eng::Director* director = eng::Director::instance();
        if (director->runningScene()) director->replaceScene(scene);
        else director->runWithScene(scene);
        eng::host::step(1);
        return scene;
    }
    static int childrenNamed(eng::Node* parent, const std::string& armature) {
        int n = 0;
        for (eng::Node* c : parent->getChildren())
            if (auto* d = dynamic_cast<eng::db::Display*>(c); d && d->armatureName() == armature) ++n;
        return n;
    }
};

}  // namespace planttest
