// Transforms, conversions, bounding boxes and the opacity/colour cascade.
#include <cmath>

#include "EngineFixture.h"
#include "eng/Layer.h"
#include "eng/Sprite.h"

using namespace eng;

namespace {

// Places nodes with known positions, anchors, rotations and scales, then compares converted
// points, bounding boxes, displayed opacity and colour, and visibility with values worked out by
// hand. Most checks read the node directly without stepping, so these values must be current as
// soon as a setter returns. Only the opacity in the draw list needs a frame.
class Geometry : public EngineFixture {};

void expectNear(Vec2 a, Vec2 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

TEST_F(Geometry, PointsMapThroughPositionAnchorRotationAndScale) {
    struct Case {
        const char* name;
        Vec2 pos, anchor;
        Size size;
        float rotation, sx, sy;
        Vec2 local, world;
    };
    // Position places the anchor, and rotation and scale act around it. Rotation about the anchor:
    // (20, 10) lies (10, 0) from the anchor at (10, 10), a clockwise quarter turn makes that (0,
    // -10), and adding the position gives (100, 90). Scale: (10, 10) from the anchor becomes (20,
    // 30), giving (120, 130).
    const Case cases[] = {
        {"translation", {10, 20}, {0, 0}, {0, 0}, 0, 1, 1, {1, 2}, {11, 22}},
        {"anchor in the middle", {200, 100}, {0.5f, 0.5f}, {100, 50}, 0, 1, 1, {0, 0}, {150, 75}},
        {"clockwise rotation", {0, 0}, {0, 0}, {0, 0}, 90, 1, 1, {1, 0}, {0, -1}},
        {"rotation about the anchor", {100, 100}, {0.5f, 0.5f}, {20, 20}, 90, 1, 1, {20, 10}, {100, 90}},
        {"scale about the anchor", {100, 100}, {0.5f, 0.5f}, {20, 20}, 0, 2, 3, {20, 20}, {120, 130}},
        {"mirrored", {0, 0}, {0, 0}, {0, 0}, 0, -1, 1, {5, 5}, {-5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        n->setPosition(c.pos);
        n->setAnchorPoint(c.anchor);
        n->setContentSize(c.size);
        n->setRotation(c.rotation);
        n->setScale(c.sx, c.sy);
        scene->addChild(n);
        expectNear(n->convertToWorldSpace(c.local), c.world);
        // The inverse is tested with the same pair, so an error in either direction shows.
        expectNear(n->convertToNodeSpace(c.world), c.local);
    }
}

TEST_F(Geometry, ScaledLayerMapsItsAuthoredSpaceOntoTheDesignScreen) {
    // A 1280 x 720 layer shown at 0.8, centred on the design screen.
    Layer* layer = Layer::create();
    layer->setContentSize(Size{1280, 720});
    // The layer ignores its anchor for position, so this places its unscaled lower left corner,
    // but scaling still works around the middle. The middle lands at (-128 + 640, -72 + 360) =
    // (512, 288), and the corner at 512 - 640 * 0.8 = 0 and 288 - 360 * 0.8 = 0.
    layer->setPosition(-128, -72);
    layer->setScale(0.8f);
    scene->addChild(layer);
    const std::pair<Vec2, Vec2> points[] = {{{640, 360}, {512, 288}}, {{0, 0}, {0, 0}}, {{1280, 720}, {1024, 576}}};
    for (const auto& [inLayer, design] : points) {
        expectNear(layer->convertToWorldSpace(inLayer), design);
        expectNear(layer->convertToNodeSpace(design), inLayer);
    }
    EXPECT_EQ(layer->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_TRUE(layer->isIgnoreAnchorForPosition());
    // Scaling leaves the content size in authored units.
    EXPECT_EQ(layer->getContentSize(), (Size{1280, 720}));
}

TEST_F(Geometry, ChainsRoundTripAndDetachedChainsUseTheirTopAsWorld) {
    Node* top = Node::create();
    top->retain();   // detached
    top->setPosition(50, 0);
    top->setRotation(30);
    Node* mid = Node::create();
    mid->setPosition(10, 10);
    mid->setScale(1.5f);
    top->addChild(mid);
    Node* leaf = Node::create();
    leaf->setPosition(-4, 7);
    leaf->setRotation(-75);
    mid->addChild(leaf);
    const Vec2 p{3, -2};
    expectNear(leaf->convertToNodeSpace(leaf->convertToWorldSpace(p)), p);
    // A round trip also passes when both directions share an error, so the point is carried up by
    // hand too, leaf first and top last.
    const Vec2 byHand = top->getNodeToParentTransform().apply(
        mid->getNodeToParentTransform().apply(leaf->getNodeToParentTransform().apply(p)));
    expectNear(leaf->convertToWorldSpace(p), byHand);
    top->release();
}

TEST_F(Geometry, ScaleZeroMakesNodeSpaceNaN) {
    Node* n = Node::create();
    // A zero scale flattens the node to a point, so no inverse exists.
    n->setScale(0);
    scene->addChild(n);
    const Vec2 q = n->convertToNodeSpace(Vec2{10, 10});
    EXPECT_TRUE(std::isnan(q.x) && std::isnan(q.y));
    const Rect r{0, 0, 100, 100};
    // Comparisons with NaN are false, so a containment test written as "not outside" would wrongly
    // accept this point.
    EXPECT_FALSE(r.containsPoint(q));
}

TEST_F(Geometry, BoundingBoxIsTheHullInParentSpace) {
    Node* n = Node::create();
    n->setContentSize(Size{40, 20});
    n->setAnchorPoint(Vec2{0.5f, 0.5f});
    n->setPosition(100, 100);
    // A quarter turn swaps the sides: 40 x 20 becomes 20 wide and 40 high around (100, 100), so x
    // runs from 90 to 110 and y from 80 to 120.
    n->setRotation(90);
    const Rect b = n->getBoundingBox();
    EXPECT_NEAR(b.getMinX(), 90, 1e-3);
    EXPECT_NEAR(b.getMaxX(), 110, 1e-3);
    EXPECT_NEAR(b.getMinY(), 80, 1e-3);
    EXPECT_NEAR(b.getMaxY(), 120, 1e-3);
    // The AR variant measures from the anchor, so its origin is the anchor point itself.
    EXPECT_EQ(n->convertToWorldSpaceAR(Vec2{0, 0}), n->convertToWorldSpace(n->getAnchorPointInPoints()));
}

TEST_F(Geometry, OpacityAndColourCascadeOnlyFromCascadingParents) {
    Node* root = Node::create();
    scene->addChild(root);
    Node* mid = Node::create();
    root->addChild(mid);
    Node* leaf = Node::create();
    mid->addChild(leaf);
    root->setOpacity(128);
    mid->setOpacity(255);
    leaf->setOpacity(200);
    root->setColor(Color3B{255, 0, 128});
    leaf->setColor(Color3B{128, 255, 255});
    EXPECT_EQ(leaf->getDisplayedOpacity(), 200);   // code-made nodes do not cascade
    EXPECT_EQ(leaf->getDisplayedColor(), (Color3B{128, 255, 255}));
    // The flag belongs to the parent and reaches one level: mid now shows 128, but passes nothing
    // on until its own flag is set.
    root->setCascadeOpacityEnabled(true);
    root->setCascadeColorEnabled(true);
    EXPECT_EQ(mid->getDisplayedOpacity(), 128);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 200);   // mid does not cascade
    mid->setCascadeOpacityEnabled(true);
    mid->setCascadeColorEnabled(true);
    // Integer division truncates: 25600 / 255 gives 100. Colour channels multiply the same way, so
    // the root's zero green removes green from the leaf.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_EQ(leaf->getDisplayedColor(), (Color3B{128, 0, 128}));
    step(1);
    for (const DrawRecord& r : Director::instance()->lastDrawList())
        if (r.node == leaf) {
            // The draw list must carry the cascaded value, not the leaf's own 200.
            EXPECT_EQ(r.opacity, 200 * 128 / 255);
        }
}

TEST_F(Geometry, VisibilityInTheTree) {
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    scene->addChild(a);
    EXPECT_TRUE(b->isVisibleInTree());
    // Hiding the parent leaves b's own flag set; only the query that walks up the tree notices.
    a->setVisible(false);
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(b->isVisibleInTree());
}

}  // namespace
