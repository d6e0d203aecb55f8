// Labels, particles, streaks, render textures, progress timers, draw nodes and clipping nodes:
// the state each keeps for tests and the rules of their internal advances.
#include <cmath>
#include <limits>
#include <string>

#include "MediaFixture.h"
#include "eng/ClippingNode.h"
#include "eng/DrawNode.h"
#include "eng/Files.h"
#include "eng/ImageHeader.h"
#include "eng/Label.h"
#include "eng/Particles.h"
#include "eng/ProgressTimer.h"
#include "eng/RenderTexture.h"
#include "eng/Sprite.h"
#include "eng/Streak.h"
#include "eng/Texture.h"
#include "eng/TextureCache.h"
#include "testing/ImageFiles.h"
#include "testing/ProbeNode.h"

using namespace eng;
using namespace eng::testing;

namespace {

// Creates each media node from small generated files, drives it by direct calls or by host frames,
// and compares the state it exposes with values worked out by hand. The base fixture supplies the
// temporary resource root and a running scene; SetUp then adds a stub font and three images that
// the cases load by relative name. A frame counts as 0.02 s in the timing cases, so their step
// counts are durations. Nodes that must survive a frame are either added to the scene or retained,
// because a frame also drains objects that nobody holds.
class MediaNodes : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        // The explicit length is needed because the literal begins with a zero byte; without it
        // the string would be empty.
        ASSERT_TRUE(writeFile(dir.file("word/handel_gothic_d.ttf"), std::string("\0\1\0\0", 4)));
        // One row of twelve cells of 28 x 30: 336 / 28 = 12, which covers the characters from '.'
        // to '9'.
        ASSERT_TRUE(writePng(dir.file("img/num_7.png"), 336, 30));
        ASSERT_TRUE(writePng(dir.file("img/light0.png"), 32, 32));
        ASSERT_TRUE(writePng(dir.file("img/revive_prog.png"), 120, 120));
    }
};

// ---- labels

TEST_F(MediaNodes, MissingFontOrCharMapGivesNull) {
    EXPECT_EQ(Label::createTTF("1", "word/none.ttf", 24), nullptr);
    // An empty font name counts as a missing file, not as a request for a default font.
    EXPECT_EQ(Label::createTTF("1", "", 24), nullptr);
    EXPECT_EQ(Label::createCharMap("img/none.png", 28, 30, '.'), nullptr);
    // The file exists but is not an image, so checking for existence alone would not be enough to
    // return null.
    ASSERT_TRUE(writeFile(dir.file("img/broken.png"), "not an image"));
    EXPECT_EQ(Label::createCharMap("img/broken.png", 28, 30, '.'), nullptr);
    // The counter-check: with the stub font present the same call succeeds, so the nulls above
    // come from the files.
    EXPECT_NE(Label::createTTF("1", "word/handel_gothic_d.ttf", 24), nullptr);
}

TEST_F(MediaNodes, LabelSizesFollowTextAndFont) {
    struct Case {
        bool ttf;
        std::string text;
        float size;   // font size (TTF)
        Size expected;
    };
    // TTF width is half the font size per code point, rounded up, and height is the font size:
    // "abc" at 24 gives 3 x 12 = 36. The accented letter takes two bytes but counts once, so five
    // characters at 20 give 50, not 60. A char map uses its cell size: four characters x 28 = 112.
    // Empty text keeps its height in both kinds.
    const Case cases[] = {
        {true, "abc", 24, {36, 24}},
        {true, "h\xc3\xa9llo", 20, {50, 20}},   // five code points
        {true, "7", 54, {27, 54}},               // ceil(0.5 x 54)
        {true, "", 100, {0, 100}},
        {false, "12.5", 0, {112, 30}},
        {false, "", 0, {0, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* l = c.ttf ? Label::createTTF(c.text, "word/handel_gothic_d.ttf", c.size)
                         : Label::createCharMap("img/num_7.png", 28, 30, '.');
        ASSERT_NE(l, nullptr);
        // createCharMap takes no text, so the string has to be set afterwards.
        if (!c.ttf) l->setString(c.text);
        EXPECT_EQ(l->getContentSize(), c.expected);
        EXPECT_EQ(l->getAnchorPoint(), Vec2(0.5f, 0.5f));
    }
    Label* l = Label::createTTF("x", "word/handel_gothic_d.ttf", 24);
    l->setString("xyz1");
    // Changing the text measures the label again: 4 x 12 = 48.
    EXPECT_EQ(l->getContentSize(), Size(48, 24));
    l->setOutline(Color4B{0, 0, 0, 255}, 2);
    l->setTextColor(Color4B{255, 0, 0, 255});
    EXPECT_EQ(l->outlineWidth(), 2);
    EXPECT_EQ(l->outlineColor(), Color4B(0, 0, 0, 255));
    EXPECT_EQ(l->getTextColor(), Color4B(255, 0, 0, 255));
    EXPECT_EQ(l->kind(), Label::Kind::TTF);
    EXPECT_EQ(Label::createCharMap("img/num_7.png", 28, 30, '.')->firstChar(), '.');
}

// ---- particles

TEST_F(MediaNodes, ParticleFilesNeedADuration) {
    struct Case {
        const char* body;
        bool ok;
        float duration;
    };
    // The value may be a real or an integer, with white space between the tags, and -1 is accepted
    // as a duration. A missing key, another value type, text that is no number and an empty file
    // all make create return null. The duration in those rows is not read.
    const Case cases[] = {
        {"<plist version=\"1.0\"><dict><key>duration</key><real>0.5</real></dict></plist>", true, 0.5f},
        {"<plist><dict><key>angle</key><real>3</real>\n<key>duration</key>\n  <integer>2</integer></dict></plist>", true, 2},
        {"<plist><dict><key>duration</key><real>-1</real></dict></plist>", true, -1},
        {"<plist><dict><key>life</key><real>0.5</real></dict></plist>", false, 0},
        {"<plist><dict><key>duration</key><string>1</string></dict></plist>", false, 0},
        {"<plist><dict><key>duration</key><real>abc</real></dict></plist>", false, 0},
        {"", false, 0},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Each row gets its own file name, so nothing kept under an earlier name could answer for
        // it.
        const std::string name = "fx/p" + std::to_string(i++) + ".plist";
        ASSERT_TRUE(writeFile(dir.file(name), c.body));
        Particles* p = Particles::create(name);
        // Stops here when the outcome is wrong; after it, a null p is an expected rejection and
        // the block below is skipped.
        ASSERT_EQ(p != nullptr, c.ok);
        if (p) {
            EXPECT_FLOAT_EQ(p->getDuration(), c.duration);
            EXPECT_TRUE(p->isActive());
            EXPECT_EQ(p->file(), name);
        }
    }
    EXPECT_EQ(Particles::create("fx/none.plist"), nullptr);
}

// A large descriptor is read without deep recursion, however long its runs of white space.
TEST_F(MediaNodes, LongParticleFilesAreReadWithoutRecursion) {
    // Four million spaces and a million letters. A matcher that recursed once per character would
    // exhaust the stack on runs this long.
    const std::string gap(4 << 20, ' ');
    const std::string filler(1 << 20, 'k');
    double d = 0;
    // The gaps sit inside the key, between the tags and inside the value, and all of them must be
    // skipped.
    EXPECT_TRUE(Particles::parseDuration("<plist><key>" + gap + "duration" + gap + "</key>" + gap + "<real>" + gap + "0.25" +
                                             gap + "</real></plist>",
                                         d));
    EXPECT_EQ(d, 0.25);
    // Leading text and an unrelated key are passed over until the duration key is found. d still
    // holds 0.25 from before, so reading 3 shows that it was written again.
    EXPECT_TRUE(Particles::parseDuration(filler + "<key>x</key><key>duration</key>\n<integer>3</integer>", d));
    EXPECT_EQ(d, 3);
    // The closing tag must match the opening one; real closed by integer is refused.
    EXPECT_FALSE(Particles::parseDuration("<key>duration</key><real>1</integer>" + filler, d));
    // A million digits followed by blanks, with no closing tag: the parser has to reach the end
    // and give up.
    EXPECT_FALSE(Particles::parseDuration("<key>duration</key><real>" + std::string(1 << 20, '1') + gap, d));
}

TEST_F(MediaNodes, ParticlesAutoRemoveAtTheEndOfTheirDuration) {
    ASSERT_TRUE(writePlist(dir.file("ani/snake_die.plist"), 0.5));
    Particles* p = Particles::create("ani/snake_die.plist");
    ASSERT_NE(p, nullptr);
    p->setAutoRemoveWhenDone(true);
    scene->addChild(p);
    // 24 x 0.02 = 0.48 s, one frame short of the duration.
    step(24);
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getParent(), scene);
    // Auto-removal drops the scene's reference, so without this one p could be freed before the
    // checks below read it.
    p->retain();
    step(1);   // 25 x 0.02 = 0.5 s
    EXPECT_FALSE(p->isActive());
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_EQ(p->refCount(), 1);   // only the test's reference is left
    p->release();
}

TEST_F(MediaNodes, ParticlesStopRestartAndEndless) {
    // 0.1 s is five frames. The other file holds -1, which never runs out.
    ASSERT_TRUE(writePlist(dir.file("fx/short.plist"), 0.1));
    ASSERT_TRUE(writePlist(dir.file("fx/tail.plist"), -1));
    Particles* kept = Particles::create("fx/short.plist");
    Particles* tail = Particles::create("fx/tail.plist");
    Particles* stopped = Particles::create("fx/tail.plist");
    stopped->setAutoRemoveWhenDone(true);
    for (Particles* p : {kept, tail, stopped}) scene->addChild(p);
    // Stopping makes the node inactive at once, and with auto-remove it leaves the scene in the
    // frames that follow. The test holds no reference, so stopped must not be used after the step.
    stopped->stopEmitting();
    EXPECT_FALSE(stopped->isActive());
    step(5);
    EXPECT_FALSE(kept->isActive());     // without auto-remove it stays, inactive
    EXPECT_EQ(kept->getParent(), scene);
    EXPECT_TRUE(tail->isActive());      // endless
    EXPECT_EQ(scene->getChildrenCount(), 2);   // the stopped one removed itself

    // The node kept its place in the scene, so it can run again. The elapsed time goes back to 0
    // and a full 0.1 s follows: still active after four frames, over after the fifth.
    kept->restart();
    EXPECT_TRUE(kept->isActive());
    EXPECT_EQ(kept->restartCount(), 1);
    EXPECT_DOUBLE_EQ(kept->elapsed(), 0.0);
    step(4);
    EXPECT_TRUE(kept->isActive());
    step(1);
    EXPECT_FALSE(kept->isActive());
    kept->restart();
    EXPECT_EQ(kept->restartCount(), 2);
    // 500 frames are ten seconds. The endless node stays active, and it does so without counting
    // restarts.
    step(500);
    EXPECT_TRUE(tail->isActive());
    EXPECT_EQ(tail->restartCount(), 0);

    Particles* inline_ = Particles::createWithDuration(-1);
    ASSERT_NE(inline_, nullptr);
    EXPECT_EQ(inline_->file(), "");
    inline_->setPositionType(Particles::PositionType::Grouped);
    EXPECT_EQ(inline_->getPositionType(), Particles::PositionType::Grouped);
    EXPECT_EQ(inline_->drawKind(), std::string("particles"));
}

// ---- streaks

TEST_F(MediaNodes, StreakSamplesItsWorldPositionOncePerFrameAndAgesPoints) {
    EXPECT_EQ(Streak::create(0.3f, 1, 10, Color3B::white(), "img/none.png"), nullptr);
    // The parent's offset makes world and local positions differ, so a streak that sampled local
    // positions would fail.
    Node* holder = Node::create();
    holder->setPosition(100, 50);
    scene->addChild(holder);
    // Points live for 0.1 s, and a new one needs a distance of at least 5 from the last.
    Streak* s = Streak::create(0.1f, 5, 10, Color3B{255, 0, 0}, "img/light0.png");
    ASSERT_NE(s, nullptr);
    holder->addChild(s);
    EXPECT_TRUE(s->points().empty());   // nothing before the first advance
    s->setPosition(1, 0);               // several moves in a frame: one sample
    s->setPosition(2, 0);
    step(1);
    ASSERT_EQ(s->points().size(), 1u);
    // Only the last of the two moves counts: 100 + 2 = 102.
    EXPECT_EQ(s->points()[0].world, Vec2(102, 50));

    s->setPosition(4, 0);                // closer than minSeg: not sampled
    step(1);
    EXPECT_EQ(s->points().size(), 1u);
    // World x is now 110, which is 8 away from the last sample at 102, so a second point is added.
    s->setPosition(10, 0);
    step(1);
    ASSERT_EQ(s->points().size(), 2u);
    EXPECT_EQ(s->points()[1].world, Vec2(110, 50));
    // The first point has aged over two frames, 2 x 0.02 = 0.04. The new one is still at 0, so
    // ages are advanced before the sample is taken.
    EXPECT_NEAR(s->points()[0].age, 0.04f, 1e-6);
    EXPECT_NEAR(s->points()[1].age, 0.0f, 1e-6);

    step(3);   // the first point is 0.1 s old: kept; then it expires
    EXPECT_EQ(s->points().size(), 2u);
    // The first point is now 0.12 s old and goes; the second, at 0.08, stays.
    step(1);
    ASSERT_EQ(s->points().size(), 1u);
    EXPECT_EQ(s->points()[0].world, Vec2(110, 50));
    step(5);   // standing still: the last point ages out and is sampled again
    ASSERT_EQ(s->points().size(), 1u);
    // The remaining point started these five frames at 0.08 and passed 0.1 on the second. An age
    // below 0.1 therefore belongs to a new sample, taken although the node did not move.
    EXPECT_LT(s->points()[0].age, 0.1f);
    s->reset();
    EXPECT_TRUE(s->points().empty());
    s->setBlendFunc(BlendFunc{BlendFactor::SrcAlpha, BlendFactor::One});
    EXPECT_EQ(s->getBlendFunc().dst, BlendFactor::One);
}

// ---- render textures

TEST_F(MediaNodes, RenderTextureRecordsAVisitedSubtreeAndWritesHeaderOnlyImages) {
    Node* root = Node::create();
    Sprite* a = Sprite::create("img/light0.png");
    Node* hidden = Node::create();
    hidden->setVisible(false);
    root->addChild(a);
    root->addChild(hidden);
    scene->addChild(root);
    step(1);
    // The baseline for the check further down that recording leaves the frame's own draw list
    // alone.
    const size_t frameRecords = Director::instance()->lastDrawList().size();

    // Counted after the sprite's image was loaded, so that only the render texture could change
    // it.
    const size_t cached = TextureCache::shared()->count();
    RenderTexture* rt = RenderTexture::create(640, 360);
    ASSERT_NE(rt, nullptr);
    rt->retain();   // kept across frames by the test
    EXPECT_EQ(TextureCache::shared()->count(), cached);   // its texture is not cached
    ASSERT_NE(rt->sprite(), nullptr);
    EXPECT_EQ(rt->sprite()->getTexture()->pixelsWide(), 640);
    EXPECT_EQ(rt->sprite()->getContentSize(), Size(640, 360));

    // Between begin and end a visit is recorded by the render texture and not by the frame.
    rt->beginWithClear(0, 0, 0, 1);
    root->visit();
    rt->end();
    ASSERT_EQ(rt->recorded().size(), 2u);   // root and the sprite; the hidden node is skipped
    EXPECT_EQ(rt->recorded()[0].node, root);
    EXPECT_EQ(rt->recorded()[1].kind, std::string("sprite"));
    EXPECT_EQ(rt->clearColor().a, 1.0f);
    step(1);
    EXPECT_EQ(Director::instance()->lastDrawList().size(), frameRecords);   // the frame's list is unchanged

    struct Case {
        const char* name;
        ImageFormat format;
    };
    const Case cases[] = {{"screen.png", ImageFormat::PNG}, {"shot.jpg", ImageFormat::JPEG}};
    for (const Case& c : cases) {
        ASSERT_TRUE(rt->saveToFile(c.name, c.format)) << c.name;
        int w = 0, h = 0;
        // The name given to saveToFile is relative to the writable folder, so the full path is
        // built here. Only the size can be read back, since the images carry a header and no
        // picture.
        ASSERT_TRUE(ImageHeader::readSize(Files::shared()->getWritablePath() + c.name, w, h)) << c.name;
        EXPECT_EQ(w, 640);
        EXPECT_EQ(h, 360);
    }
    // Missing folders are not created, so the save reports failure.
    EXPECT_FALSE(rt->saveToFile("no/such/dir/x.png", ImageFormat::PNG));
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    rt->release();
}

// ---- progress timers

TEST_F(MediaNodes, ProgressTimerClampsAndSharesItsSprite) {
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    // One sprite serves two timers, so neither may take it as a child; a node can have only one
    // parent.
    Sprite* tmpl = Sprite::create("img/revive_prog.png");
    ProgressTimer* a = ProgressTimer::create(tmpl);
    ProgressTimer* b = ProgressTimer::create(tmpl);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(tmpl->getParent(), nullptr);   // not re-parented
    EXPECT_EQ(a->getSprite(), tmpl);
    EXPECT_EQ(b->getContentSize(), Size(120, 120));
    EXPECT_EQ(a->getKind(), ProgressTimer::Kind::Radial);
    EXPECT_FLOAT_EQ(a->getPercentage(), 0);

    struct Case {
        float in, out;
    };
    // Values outside 0 to 100 go to the nearer end. NaN compares false with everything and could
    // slip through a plain range check, so it has its own row and must become 0.
    const Case cases[] = {{50, 50}, {-5, 0}, {150, 100}, {100, 100}, {0.5f, 0.5f},
                          {std::numeric_limits<float>::quiet_NaN(), 0}, {std::numeric_limits<float>::infinity(), 100}};
    for (const Case& c : cases) {
        a->setPercentage(c.in);
        EXPECT_FLOAT_EQ(a->getPercentage(), c.out) << c.in;
    }
    b->setKind(ProgressTimer::Kind::Bar);
    b->setReverse(true);
    b->setMidpoint(Vec2{0, 0.5f});
    b->setBarChangeRate(Vec2{1, 0});
    EXPECT_EQ(b->getKind(), ProgressTimer::Kind::Bar);
    EXPECT_TRUE(b->isReverse());
    EXPECT_EQ(b->getMidpoint(), Vec2(0, 0.5f));
    EXPECT_EQ(b->getBarChangeRate(), Vec2(1, 0));
    // The sprite is shared but the settings are not: changing b leaves a as it was.
    EXPECT_FALSE(a->isReverse());
}

// ---- draw and clipping nodes

TEST_F(MediaNodes, DrawNodeKeepsPrimitivesInCallOrder) {
    // The 3 is the node's line width, read back at the end. It is separate from the width of 2
    // given to the segment.
    DrawNode* d = DrawNode::create(3);
    ASSERT_NE(d, nullptr);
    const Vec2 tri[] = {{0, 0}, {10, 0}, {5, 8}};
    const Color4F red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // Without clear the rounds would add up to nine primitives. The count of three in each round
    // also shows that the polygon without points was dropped.
    for (int round = 0; round < 3; ++round) {   // redrawn like a per-frame map
        d->clear();
        d->drawSegment({0, 0}, {10, 10}, 2, red);
        d->drawSolidRect({1, 2}, {5, 7}, blue);
        d->drawPolygon(tri, 3, red, 1, blue);
        d->drawPolygon(nullptr, 3, red, 1, blue);   // ignored
        ASSERT_EQ(d->primitives().size(), 3u);
    }
    const auto& p = d->primitives();
    EXPECT_EQ(p[0].kind, DrawNode::Prim::Kind::Segment);
    EXPECT_EQ(p[0].points, (std::vector<Vec2>{{0, 0}, {10, 10}}));
    EXPECT_FLOAT_EQ(p[0].width, 2);
    EXPECT_EQ(p[1].kind, DrawNode::Prim::Kind::SolidRect);
    // The rectangle is given by two opposite corners but stored as four points, from the lower
    // left by way of the lower right.
    EXPECT_EQ(p[1].points, (std::vector<Vec2>{{1, 2}, {5, 2}, {5, 7}, {1, 7}}));
    EXPECT_EQ(p[1].fill, blue);
    EXPECT_EQ(p[2].kind, DrawNode::Prim::Kind::Polygon);
    EXPECT_EQ(p[2].points.size(), 3u);
    EXPECT_EQ(p[2].border, blue);
    EXPECT_FLOAT_EQ(d->lineWidth(), 3);
    d->clear();
    EXPECT_TRUE(d->primitives().empty());
}

TEST_F(MediaNodes, ClippingStencilEntersAndLeavesWithTheClippingNode) {
    ProbeNode* stencil = ProbeNode::create();
    ClippingNode* clip = ClippingNode::create(stencil);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getStencil(), stencil);
    EXPECT_EQ(stencil->getParent(), nullptr);   // not a child
    EXPECT_EQ(clip->getChildrenCount(), 0);
    // The node is outside the scene until the next lines, and later leaves it for a while, so the
    // test holds it. The clipping node in turn keeps its stencil alive.
    clip->retain();
    step(1);                                    // the drain does not free the retained stencil
    scene->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    EXPECT_EQ(stencil->enters, 1);
    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_EQ(stencil->exits, 1);

    scene->addChild(clip);
    ProbeNode* other = ProbeNode::create();
    bool oldGone = false;
    // The probe reports its destruction through this flag, because the pointer itself may no
    // longer be read after the stencil is replaced.
    stencil->destroyed = &oldGone;
    clip->setStencil(other);                    // the old one leaves and is released
    // The clipping node is already running, so a stencil set now has to enter at once instead of
    // waiting for the next enter.
    EXPECT_TRUE(other->isRunning());
    EXPECT_TRUE(oldGone);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.05f);
    EXPECT_TRUE(clip->isInverted());
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.05f);
    step(1);
    for (const DrawRecord& r : Director::instance()->lastDrawList()) EXPECT_NE(r.node, other);   // not drawn
    // Balances the retain above; the scene still holds its own reference.
    clip->release();
}

}  // namespace
