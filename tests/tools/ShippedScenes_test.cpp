// Every shipped scene file as it loads, before any code moves a widget: it loads whole, every
// image, figure and particle file it names is shipped, and each button and check box it shows
// enabled lies with its centre inside the design area (1024 x 576; screen files) and inside every
// clipping parent. Buttons in a list the player scrolls, which of two buttons in one place a page
// shows, and the plant screens (whose canvas the code sizes, and whose panels slide in) are the
// pages' doing: the host tests check the running pages for those (tests/host/TapReach.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Log.h"
#include "eng/Node.h"
#include "eng/Scene.h"
#include "eng/SceneFile.h"
#include "eng/host.h"
#include "eng/ui/Button.h"
#include "eng/ui/CheckBox.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Widget.h"
#include "framework/G_File.h"

namespace {

const std::string kRes = TAZZLE_RES_DIR;

// Every scene file of the runtime tree, relative to it.
std::vector<std::string> sceneFiles() {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(kRes))
        if (e.is_regular_file() && e.path().extension() == ".csb")
            files.push_back(std::filesystem::relative(e.path(), kRes).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

// The tag path of a node from the scene's root, e.g. "R/101/200/104".
std::string tagPath(const eng::Node* n) {
    std::string path;
    for (; n && n->getParent() && n->getParent()->getParent(); n = n->getParent())
        path = "/" + std::to_string(n->getTag()) + path;
    return "R" + path;
}

bool enabledInTree(const eng::Node* n) {
    for (; n; n = n->getParent())
        if (auto* w = dynamic_cast<const eng::ui::Widget*>(n); w && !w->isEnabled()) return false;
    return true;
}

bool inScrollView(const eng::Node* n) {
    for (n = n->getParent(); n; n = n->getParent())
        if (dynamic_cast<const eng::ui::ScrollView*>(n)) return true;
    return false;
}

void collectTapTargets(eng::Node* n, std::vector<eng::ui::Widget*>& out) {
    if (!n->isVisible()) return;
    auto* w = dynamic_cast<eng::ui::Widget*>(n);
    if ((dynamic_cast<eng::ui::Button*>(n) || dynamic_cast<eng::ui::CheckBox*>(n)) && w->isTouchEnabled() &&
        enabledInTree(n) && !inScrollView(n))
        out.push_back(w);
    for (eng::Node* c : n->getChildren()) collectTapTargets(c, out);
}

class ShippedScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Files::shared()->setResourceRoot(kRes);
        Y_Arcade::G_File::initSearchPath(0);
        scene = eng::Scene::create();
        eng::Director::instance()->runWithScene(scene);
        eng::host::step(1);
    }
    void TearDown() override { eng::host::resetAll(); }
    eng::Scene* scene = nullptr;
};

TEST_F(ShippedScenesTest, EachLoadsWholeAndShowsItsButtonsInsideItsScreen) {
    const std::vector<std::string> files = sceneFiles();
    ASSERT_GE(files.size(), 80u);
    int checked = 0;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        eng::clearLog();
        eng::Node* root = eng::SceneFile::loadNode(file);
        ASSERT_NE(root, nullptr) << eng::SceneFile::lastError();
        for (const std::string& line : eng::logLines()) ADD_FAILURE() << "loading logged: " << line;
        // A screen file fills the design area from the origin; a node file is placed by its page.
        const bool screen = file.compare(0, 10, "res_plant/") != 0 && root->getContentSize().width >= 1024 &&
                            root->getContentSize().height >= 576;
        scene->addChild(root);
        std::vector<eng::ui::Widget*> targets;
        collectTapTargets(root, targets);
        for (eng::ui::Widget* w : targets) {
            const eng::Size size = w->getContentSize();
            const eng::Vec2 c = w->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
            const std::string at = tagPath(w) + " at (" + std::to_string(int(c.x)) + ", " + std::to_string(int(c.y)) + ")";
            if (screen)
                EXPECT_TRUE(c.x > 0 && c.x < 1024 && c.y > 0 && c.y < 576) << at << " is off the screen";
            EXPECT_TRUE(w->hitTest(c)) << at << " lies outside a clipping parent";
            ++checked;
        }
        root->removeFromParent();
    }
    EXPECT_GE(checked, 200);
}

}  // namespace
