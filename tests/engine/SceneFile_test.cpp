// Scene files: every node kind with its keys and defaults, failures for bad files, nodes kept
// without their missing resources, the timeline section, and a button tapped through the host.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "eng/Director.h"
#include "eng/Files.h"
#include "eng/Log.h"
#include "eng/Particles.h"
#include "eng/Scene.h"
#include "eng/SceneFile.h"
#include "eng/Sprite.h"
#include "eng/Timeline.h"
#include "eng/arm/Armature.h"
#include "eng/host.h"
#include "eng/ui/Button.h"
#include "eng/ui/CheckBox.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Panel.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Text.h"
#include "eng/ui/TextAtlas.h"
#include "testing/ImageFiles.h"
#include "testing/SceneJson.h"
#include "testing/TempDir.h"

using namespace eng;
using eng::testing::SceneJson;

namespace {

// Reads a file from the ui folder of the fixtures as raw bytes; binary mode keeps line endings as
// they are. A file that can't be opened gives an empty string and no error, so a wrong fixture
// name shows up later, as a failed load of the copy that SetUp writes.
std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(TAZZLE_FIXTURES_DIR) + "/ui/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Plain substring search over the lines logged since the last clearLog(). A test that wants to tie
// a line to one particular call has to clear the log just before that call.
bool logMentions(const std::string& what) {
    for (const auto& l : logLines())
        if (l.find(what) != std::string::npos) return true;
    return false;
}

// Gives a test its own directory filled with small resources and makes that directory the sole
// search path. Files are written through dir.file(), while the engine is given names relative to
// it, such as "ui/all_kinds.csb".
class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Files::shared()->setSearchPaths({dir.path()});
        // The image sizes matter to the table in the first test: 80 x 30 is the size expected of
        // the button and the image view, and the atlas is expected to be as high as the 22 of
        // digits.png.
        ASSERT_TRUE(eng::testing::writePng(dir.file("img/btn.png"), 80, 30));
        ASSERT_TRUE(eng::testing::writePng(dir.file("img/digits.png"), 160, 22));
        ASSERT_TRUE(eng::testing::writePlist(dir.file("img/spark.plist"), 0.5));
        ASSERT_TRUE(eng::testing::writeFile(dir.file("ani/flag.ExportJson"), readFixture("flag.ExportJson")));
        ASSERT_TRUE(eng::testing::writeFile(dir.file("ui/all_kinds.csb"), readFixture("all_kinds.csb")));
        // Not a real font. The tests compare the font name and never measure glyphs, so it is
        // enough that the file exists.
        ASSERT_TRUE(eng::testing::writeFile(dir.file("word/arial.ttf"), "font"));
        // Comes last, so that nothing logged while the files are prepared can spoil a check that
        // the log is empty.
        clearLog();
    }
    // Files::shared() and Director::instance() outlive a single test, so the reset keeps one
    // test's state from reaching the next. The temp directory is a member and still exists while
    // this runs.
    void TearDown() override { host::resetAll(); }

    eng::testing::TempDir dir;
};

// Follows a path of tags down from root, one child per tag: {101, 300} takes root's child 101,
// then that node's child 300. Gives null when a step is missing, and also when the node found is
// not a T, so a null result alone doesn't say which of the two happened. An empty path tests root
// itself.
template <class T>
T* at(Node* root, std::initializer_list<int> path) {
    Node* n = root;
    for (int tag : path) {
        // Once a step fails, n stays null through the remaining tags and the cast below passes the
        // null on.
        n = n ? n->getChildByTag(tag) : nullptr;
    }
    return dynamic_cast<T*>(n);
}

TEST_F(SceneFileTest, BuildsEveryKindWithItsKeysAndDefaults) {
    Node* root = SceneFile::loadNode("ui/all_kinds.csb");
    ASSERT_NE(root, nullptr) << SceneFile::lastError();
    // The streamed front() is evaluated only when the expectation fails, that is when there is at
    // least one line, so it is not called on an empty log.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
    EXPECT_EQ(root->getContentSize(), (Size{1024, 576}));
    EXPECT_EQ(root->getAnchorPoint(), (Vec2{0, 0}));
    EXPECT_TRUE(root->isCascadeOpacityEnabled());

    // One row per node of the fixture. The path lists stay valid because the table is
    // brace-initialised in this scope; an initializer_list copied out of here would point at
    // storage that is gone.
    struct Case {
        std::initializer_list<int> path;
        const char* kind;
        Vec2 anchor;
        // Not compared for the armature and particles rows, where {0, 0} is just a filler.
        Size size;
        // Compared when the node is a ui::Widget; for other nodes the value has no effect.
        bool touch;
    } cases[] = {
        {{101}, "panel", {0.5f, 0.5f}, {600, 300}, false},
        {{101, 300}, "text", {0.5f, 0.5f}, {20, 40}, false},
        {{101, 301}, "textAtlas", {0.5f, 0.5f}, {48, 22}, false},
        {{101, 302}, "button", {0.5f, 0.5f}, {80, 30}, true},
        {{101, 303}, "checkbox", {0.5f, 0.5f}, {40, 40}, true},
        {{101, 304}, "imageView", {0.5f, 0.5f}, {80, 30}, true},
        {{101, 305}, "loadingBar", {0.5f, 0.5f}, {200, 20}, false},
        {{101, 306}, "sprite", {0.5f, 0.5f}, {10, 12}, false},
        {{101, 307}, "widget", {0.5f, 0.5f}, {0, 0}, false},
        {{101, 308}, "scrollView", {0.5f, 0.5f}, {200, 100}, false},
        {{101, 200}, "armature", {0.5f, 0.5f}, {0, 0}, false},
        {{101, 201}, "particles", {0.5f, 0.5f}, {0, 0}, false},
        {{5}, "node", {0.5f, 0.5f}, {0, 0}, false},
        {{10000}, "panel", {0.5f, 0.5f}, {1024, 576}, true},
    };
    for (const auto& c : cases) {
        // Looked up as a plain Node, so a null means a missing tag and not a wrong type. The kind
        // is checked separately through drawKind().
        Node* n = at<Node>(root, c.path);
        SCOPED_TRACE(c.kind);
        ASSERT_NE(n, nullptr);
        EXPECT_STREQ(n->drawKind(), c.kind);
        EXPECT_EQ(n->getAnchorPoint(), c.anchor);
        if (std::string(c.kind) != "armature" && std::string(c.kind) != "particles") {
            EXPECT_EQ(n->getContentSize(), c.size);
        }
        if (auto* w = dynamic_cast<ui::Widget*>(n)) {
            EXPECT_EQ(w->isTouchEnabled(), c.touch);
        }
    }

    // The loop has already ended the test if a path had no node, which is why most lookups from
    // here on are used without a null check of their own.
    EXPECT_TRUE(at<ui::Panel>(root, {101})->isClipping());
    // Node 10000 is as large as the root, 1024 x 576, takes touches and has z order 100, but
    // starts hidden. The tap test below shows what such a node does once it is visible.
    EXPECT_FALSE(at<ui::Panel>(root, {10000})->isClipping());
    EXPECT_FALSE(at<ui::Panel>(root, {10000})->isVisible());
    EXPECT_EQ(at<ui::Panel>(root, {10000})->getLocalZOrder(), 100);
    auto* text = at<ui::Text>(root, {101, 300});
    EXPECT_EQ(text->getString(), "1");
    EXPECT_EQ(text->getPosition(), (Vec2{300, 150}));
    EXPECT_EQ(text->getTextColor(), (Color4B{1, 2, 3, 4}));
    auto* atlas = at<ui::TextAtlas>(root, {101, 301});
    EXPECT_TRUE(atlas->hasCharMap());
    EXPECT_EQ(atlas->getString(), "123");
    EXPECT_FLOAT_EQ(at<ui::Button>(root, {101, 302})->getZoomScale(), -0.1f);
    EXPECT_TRUE(at<ui::CheckBox>(root, {101, 303})->isSelected());
    EXPECT_EQ(at<ui::ImageView>(root, {101, 304})->textureFile(), "img/btn.png");
    EXPECT_EQ(at<ui::LoadingBar>(root, {101, 305})->getPercent(), 100);
    auto* sprite = at<Sprite>(root, {101, 306});
    EXPECT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getScaleX(), 2);
    EXPECT_EQ(sprite->getScaleY(), 3);
    EXPECT_EQ(sprite->getRotation(), 45);
    auto* plain = at<ui::Widget>(root, {101, 307});
    EXPECT_EQ(plain->getName(), "plain widget");
    EXPECT_FALSE(plain->isEnabled());
    EXPECT_FALSE(plain->isSwallowTouches());
    auto* sv = at<ui::ScrollView>(root, {101, 308});
    EXPECT_EQ(sv->getDirection(), ui::ScrollDir::Horizontal);
    EXPECT_TRUE(sv->isClipping());
    EXPECT_TRUE(sv->isBounceEnabled());
    EXPECT_FALSE(sv->isScrollBarEnabled());
    EXPECT_EQ(sv->innerContainerSize(), (Size{200, 400}));
    // The inner container is 400 high in a view 100 high, so y = 100 - 400 = -300 lines up its top
    // edge with the top of the view.
    EXPECT_EQ(sv->innerContainerPosition(), (Vec2{0, -300}));
    ASSERT_EQ(sv->innerContainer()->getChildrenCount(), 2);   // children went into the inner container
    // The lookup goes through the view itself, so tag paths need no extra step for the inner
    // container.
    EXPECT_EQ(sv->getChildByTag(2)->getLocalZOrder(), -3);
    auto* flag = at<arm::Armature>(root, {101, 200});
    ASSERT_NE(flag, nullptr);
    // Nothing here calls play, so the current animation was chosen by the load.
    EXPECT_EQ(flag->animation()->current(), "002wave");
    auto* spark = at<Particles>(root, {101, 201});
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->getPositionType(), Particles::PositionType::Grouped);
    EXPECT_TRUE(spark->isAutoRemoveWhenDone());
    Node* five = root->getChildByTag(5);
    EXPECT_FALSE(five->isVisible());
    EXPECT_EQ(five->getOpacity(), 100);
    EXPECT_EQ(five->getColor(), (Color3B{10, 20, 30}));
    EXPECT_FALSE(five->isCascadeOpacityEnabled());
    EXPECT_TRUE(five->isCascadeColorEnabled());
    EXPECT_EQ(five->getLocalZOrder(), 7);

    // Each call builds a fresh tree.
    Node* again = SceneFile::loadNode("ui/all_kinds.csb");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, root);
    EXPECT_NE(again->getChildByTag(101), root->getChildByTag(101));
}

TEST_F(SceneFileTest, BadFilesGiveNullAndALogLineNamingTheFile) {
    struct Case {
        const char* name;
        const char* content;   // null: no file at all
        // Whether loadTimeline() succeeds on the same file. It does where the JSON parses and the
        // format matches, even if the root is absent or invalid; the false rows are missing,
        // empty, cut short, not an object, or of another format.
        bool timelineLoads;
    } cases[] = {
        {"missing.csb", nullptr, false},
        {"empty.csb", "", false},
        {"broken.csb", "{\"format\": \"eng.scene/1\", \"root\": {\"kind\": \"node\"", false},
        {"array.csb", "[1, 2]", false},
        {"format.csb", "{\"format\": \"other/2\", \"root\": {\"kind\": \"node\"}}", false},
        {"noroot.csb", "{\"format\": \"eng.scene/1\"}", true},
        {"nokind.csb", "{\"format\": \"eng.scene/1\", \"root\": {\"tag\": 1}}", true},
        {"kind.csb", "{\"format\": \"eng.scene/1\", \"root\": {\"kind\": \"window\"}}", true},
        {"pos.csb", "{\"format\": \"eng.scene/1\", \"root\": {\"kind\": \"node\", \"pos\": \"left\"}}", true},
        {"child.csb",
         "{\"format\": \"eng.scene/1\", \"root\": {\"kind\": \"node\", \"children\": [{\"kind\": \"text\", \"text\": 5}]}}",
         true},
        {"scroll.csb",
         "{\"format\": \"eng.scene/1\", \"root\": {\"kind\": \"scrollView\", \"direction\": \"diagonal\"}}", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.content) {
            ASSERT_TRUE(eng::testing::writeFile(dir.file(std::string("ui/") + c.name), c.content));
        }
        const std::string file = std::string("ui/") + c.name;
        // Cleared for each row, so the line found below must come from this loadNode() call.
        clearLog();
        // There is no partial tree: in child.csb the root is valid and just one child has a number
        // for its text, yet the whole load gives null.
        EXPECT_EQ(SceneFile::loadNode(file), nullptr);
        EXPECT_TRUE(logMentions(file));
        // Read before loadTimeline() runs, so the message is the one loadNode() left.
        EXPECT_NE(SceneFile::lastError().find(file), std::string::npos);
        EXPECT_EQ(SceneFile::loadTimeline(file) != nullptr, c.timelineLoads);
    }
    // The reverse of the rows above: the root is valid but "animations" is an object instead of an
    // array. The node must load while the timeline fails, so neither section's errors may reach
    // the other.
    const char* badTimeline =
        "{\"format\": \"eng.scene/1\", \"root\": {\"kind\": \"node\"}, \"timeline\": {\"animations\": {}}}";
    ASSERT_TRUE(eng::testing::writeFile(dir.file("ui/tl.csb"), badTimeline));
    EXPECT_NE(SceneFile::loadNode("ui/tl.csb"), nullptr);
    EXPECT_EQ(SceneFile::loadTimeline("ui/tl.csb"), nullptr);
}

TEST_F(SceneFileTest, MissingResourcesLeaveTheNodeWithoutThem) {
    SceneJson s;
    // Tags 1 to 8 match the digit in their missing file's name, which lets the loop below check
    // node and log line together. Node 9 names a font that exists, for contrast. set() is given
    // JSON text, so string values carry their own quotes.
    s.root().add(SceneJson::sprite().tag(1).file("img/none1.png"))
        .add(SceneJson::imageView().tag(2).file("img/none2.png").size(50, 60))
        .add(SceneJson::button().tag(3).set("normal", "\"img/none3.png\"").size(70, 20))
        .add(SceneJson::textNode("hi").tag(4).set("font", "\"word/none4.ttf\""))
        .add(SceneJson::armature().tag(5).file("ani/none5.ExportJson").set("armature", "\"none5\"")
                 .add(SceneJson::node().tag(50)))
        .add(SceneJson::particles().tag(6).file("img/none6.plist"))
        .add(SceneJson::textAtlas().tag(7).set("charMap", "\"img/none7.png\"").set("itemSize", "[10, 10]").text("12"))
        .add(SceneJson::loadingBar().tag(8).file("img/none8.png"))
        .add(SceneJson::textNode("ok").tag(9).set("font", "\"word/arial.ttf\""));
    ASSERT_FALSE(s.write(dir.file("ui/missing_res.csb")).empty());
    Node* root = SceneFile::loadNode("ui/missing_res.csb");
    ASSERT_NE(root, nullptr) << SceneFile::lastError();
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(root->getChildByTag(i), nullptr);
        EXPECT_TRUE(logMentions("none" + std::to_string(i)));
    }
    EXPECT_EQ(at<Sprite>(root, {1})->getTexture(), nullptr);
    EXPECT_FALSE(at<ui::ImageView>(root, {2})->hasTexture());
    // The name from the file is kept although no texture was loaded, and the size comes from the
    // scene file, not from an image.
    EXPECT_EQ(at<ui::ImageView>(root, {2})->textureFile(), "img/none2.png");
    EXPECT_EQ(at<ui::ImageView>(root, {2})->getContentSize(), (Size{50, 60}));
    EXPECT_EQ(at<ui::Button>(root, {3})->getContentSize(), (Size{70, 20}));
    // A missing font leaves the name empty but keeps the text; node 9 shows that a font that is
    // found keeps its name.
    EXPECT_EQ(at<ui::Text>(root, {4})->getFontName(), "");
    EXPECT_EQ(at<ui::Text>(root, {4})->getString(), "hi");
    EXPECT_EQ(at<ui::Text>(root, {9})->getFontName(), "word/arial.ttf");
    EXPECT_NE(at<Node>(root, {5, 50}), nullptr);   // tag paths through the stand-in stay valid
    // The loop found a node with tag 5, so null here means that it is of another type. The same
    // holds for the particles with tag 6.
    EXPECT_EQ(at<arm::Armature>(root, {5}), nullptr);
    EXPECT_EQ(at<Particles>(root, {6}), nullptr);
    EXPECT_FALSE(at<ui::TextAtlas>(root, {7})->hasCharMap());
}

TEST_F(SceneFileTest, TimelineSectionAndItsAbsence) {
    SceneJson plain;   // no timeline section at all
    plain.root().add(SceneJson::panel(101));
    ASSERT_FALSE(plain.write(dir.file("ui/plain.csb")).empty());
    // A file without a timeline section is no error: it gives a timeline with 60 fps and no
    // animations, so callers need not treat it apart.
    Timeline* empty = SceneFile::loadTimeline("ui/plain.csb");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->fps(), 60);
    EXPECT_FALSE(empty->hasAnimation("animation0"));
    Node* root = SceneFile::loadNode("ui/plain.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getChildByTag(10000), nullptr);   // no touch stop: null lookup
    EXPECT_EQ(at<ui::Widget>(root, {101, 5}), nullptr);

    // Called without an argument, screen() writes an "animation0", as the last test shows; with
    // false there is none.
    SceneJson noAnims = SceneJson::screen(false);
    ASSERT_FALSE(noAnims.write(dir.file("ui/noanim.csb")).empty());
    Timeline* t = SceneFile::loadTimeline("ui/noanim.csb");
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->hasAnimation("animation0"));
    EXPECT_FALSE(t->hasAnimation("animation1"));
}

TEST_F(SceneFileTest, LoadedTimelineDrivesTheLoadedTree) {
    Node* root = SceneFile::loadNode("ui/all_kinds.csb");
    Timeline* t = SceneFile::loadTimeline("ui/all_kinds.csb");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(t, nullptr);
    // Frames run before runAction() hands the timeline to the root, so the test holds its own
    // reference until the release() at the end.
    t->retain();
    Scene* scene = Scene::create();
    scene->addChild(root);
    Director::instance()->runWithScene(scene);
    t->pauseAtFrame(0);

    std::vector<std::string> seen;
    // The two callbacks record different clocks: the end entry holds the Director's frame number,
    // the event entry the timeline frame passed to the callback.
    t->setEndCallback("animation0", [&] { seen.push_back("end@" + std::to_string(Director::instance()->frameNumber())); });
    t->setFrameEventCallback([&](const std::string& e, int f) { seen.push_back(e + "@" + std::to_string(f)); });
    // runWithScene() is followed by one frame, so the scene is in place before f0 is taken as the
    // base for the end frame.
    host::step();
    const uint64_t f0 = Director::instance()->frameNumber();
    root->stopAllActions();
    root->runAction(t);
    t->play("animation0", false);
    host::step(20);
    // Comparing the whole list also proves order and count: the event at timeline frame 8 comes
    // first, and the end comes once, 13 Director frames after f0, although 20 were run.
    EXPECT_EQ(seen, (std::vector<std::string>{"sparkle@8", "end@" + std::to_string(f0 + 13)}));
    EXPECT_EQ(root->getChildByTag(101)->getOpacity(), 255);
    t->play("animation1", false);
    host::step(20);
    // The tree keeps the last value after an animation ends: 255 after animation0, 0 after
    // animation1.
    EXPECT_EQ(root->getChildByTag(101)->getOpacity(), 0);
    t->release();
}

TEST_F(SceneFileTest, TappingALoadedButtonRunsItsListener) {
    SceneJson s = SceneJson::screen();
    // With the default centre anchor the button covers x 140 to 260 and y 70 to 130, so a tap at
    // (200, 100) lands in its middle.
    s.panel().add(SceneJson::button().tag(300).pos(200, 100).size(120, 60));
    ASSERT_FALSE(s.write(dir.file("ui/tap.csb")).empty());
    Node* root = SceneFile::loadNode("ui/tap.csb");
    ASSERT_NE(root, nullptr) << SceneFile::lastError();
    Scene* scene = Scene::create();
    scene->addChild(root);
    Director::instance()->runWithScene(scene);
    host::step();

    auto* b = at<ui::Button>(root, {101, 300});
    ASSERT_NE(b, nullptr);
    std::vector<std::string> got;
    b->setTouchListener([&](Ref* sender, ui::TouchPhase p) {
        EXPECT_EQ(sender, b);
        // Any phase besides these two is recorded as "other", so an unexpected one breaks the
        // comparison below instead of passing unnoticed.
        got.push_back(p == ui::TouchPhase::Began ? "began" : p == ui::TouchPhase::Ended ? "ended" : "other");
    });
    b->setClickListener([&](Ref*) { got.push_back("click"); });
    // The panel's lower-left corner is the design origin, so the button's centre is design (200, 100).
    host::tap(1, 200, 100);
    host::step();
    // The click listener runs after the touch listener has seen Ended; both are called for the
    // same tap.
    EXPECT_EQ(got, (std::vector<std::string>{"began", "ended", "click"}));

    got.clear();
    root->getChildByTag(10000)->setVisible(true);   // the touch stop swallows everything
    // Same point as the first tap, so the visibility of node 10000 is the sole difference between
    // the two results.
    host::tap(1, 200, 100);
    host::step();
    EXPECT_TRUE(got.empty());
}

// Checks the builder's text alone, without files or the engine fixture. The searches are for exact
// substrings, so a change in spacing or key order can fail them even if the JSON means the same.
TEST(SceneJsonTest, WritesTheSceneFormat) {
    SceneJson s = SceneJson::screen();
    s.panel().add(SceneJson::textNode("a \"quoted\"\nline").tag(300));
    s.event(8, "sparkle").track({101}, "opacity", {{0, "0"}, {15, "255"}});
    const std::string json = s.json();
    EXPECT_NE(json.find("\"format\": \"eng.scene/1\""), std::string::npos);
    // In the output the quotes are escaped and the line break is a backslash followed by n, not a
    // raw newline, which JSON strings don't allow.
    EXPECT_NE(json.find("\"text\": \"a \\\"quoted\\\"\\nline\""), std::string::npos);
    EXPECT_NE(json.find("{\"name\": \"animation0\", \"start\": 0, \"end\": 15}"), std::string::npos);
    // The key values were passed as the strings "0" and "255" but appear without quotes: they are
    // written as they stand, as JSON numbers.
    EXPECT_NE(json.find("\"keys\": [[0, 0], [15, 255]]"), std::string::npos);
    // The timeline test relies on this: a bare SceneJson must write no timeline section at all.
    EXPECT_EQ(SceneJson().json().find("timeline"), std::string::npos);
}

}  // namespace
