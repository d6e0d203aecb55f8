/*
 * Runs the bonus game on one layer: initView wires the scene's nodes and hangs the zombies, taps
 * on the play surface go through hitAt, and update refreshes the purse labels and moves the
 * zombies. A hit on a zombie throws loot through doLoot, which puts pieces both in the scene and
 * in m_loot; a piece leaves that list through removeLootGold when it arrives. The tip's progress
 * is kept in the save data, so it carries over from one opening of the layer to the next.
 */
#include "plant/mini/MiniGameLayer.h"

#include <algorithm>
#include <cmath>

#include "eng/CallFunc.h"
#include "eng/ColorLayer.h"
#include "eng/ScaleTo.h"
#include "eng/SceneFile.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "eng/db/Display.h"
#include "eng/ui/TextAtlas.h"
#include "eng/ui/Widget.h"
#include "framework/G_Tools.h"
#include "plant/base/PlantNodes.h"
#include "plant/data/FileData.h"
#include "plant/data/GameMusic.h"
#include "plant/lawn/BasicObj.h"
#include "plant/mini/LineZomb.h"
#include "plant/mini/LootGold.h"
#include "plant/popups/MoneyGift.h"
#include "plant/popups/SunShineGift.h"

using Y_Arcade::G_Tools;

namespace {
constexpr int kLootSound = 26;
constexpr int kGiftZ = 1000;
constexpr int kFingerZ = 1000;

// Squared distance, compared with a squared radius to spare the root: a tap 50 points from a
// zombie's hit point gives 2500, under 60 * 60 = 3600, and counts.
float dist2(eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}
}  // namespace

MiniGameLayer* MiniGameLayer::create() { return LayerBase::make<MiniGameLayer>(); }

MiniGameLayer::~MiniGameLayer() = default;

bool MiniGameLayer::init() {
    if (!LayerBase::init()) return false;
    scheduleUpdate();
    initData();
    initView();
    return true;
}

void MiniGameLayer::initView() {
    const float W = m_layerSize.width, H = m_layerSize.height;
    // If the scene can't be loaded, init still succeeds: the zombie slots and widget pointers stay
    // null, which the later code checks for.
    if (!addVeiledScene("Game_0.csb")) return;
    if ((m_surface = PlantNodes::child<eng::ui::Widget>(m_rootNode, 200)))
        m_surface->setTouchListener([this](eng::Ref* s, eng::ui::TouchPhase phase) { touchEvent(s, phase); });
    m_shadowLayer = PlantNodes::child<eng::Node>(m_rootNode, 300);
    m_zombieLayer = PlantNodes::child<eng::Node>(m_rootNode, 301);

    auto listen = [this](eng::ui::Widget* b) {
        if (b) b->setClickListener([this](eng::Ref* s) { clickEvent(s); });
        return b;
    };
    eng::Node* bar = PlantNodes::child<eng::Node>(m_rootNode, 400);
    m_closeBtn = listen(PlantNodes::child<eng::ui::Widget>(bar, 101));
    eng::Node* sunPlate = PlantNodes::child<eng::Node>(bar, 102);
    eng::Node* moneyPlate = PlantNodes::child<eng::Node>(bar, 103);
    if (sunPlate) sunPlate->setPosition(eng::Vec2{W - 460, 0});
    if (moneyPlate) moneyPlate->setPosition(eng::Vec2{W - 180, 0});
    m_sunLabel = PlantNodes::child<eng::ui::TextAtlas>(sunPlate, 100);
    m_sunGiftBtn = listen(PlantNodes::child<eng::ui::Widget>(sunPlate, 101));
    m_moneyLabel = PlantNodes::child<eng::ui::TextAtlas>(moneyPlate, 100);
    m_moneyGiftBtn = listen(PlantNodes::child<eng::ui::Widget>(moneyPlate, 101));
    // The targets are plain sums of icon, plate and bar positions, which puts them in the same
    // coordinates as the pieces. The plates must have been moved to their final x before this, or
    // the loot would fly to where the scene file had them.
    const eng::Vec2 barPos = bar ? bar->getPosition() : eng::Vec2{0, 0};
    if (eng::Node* icon = PlantNodes::child<eng::Node>(sunPlate, 230))
        m_sunTarget = icon->getPosition() + sunPlate->getPosition() + barPos;
    if (eng::Node* icon = PlantNodes::child<eng::Node>(moneyPlate, 315))
        m_moneyTarget = icon->getPosition() + moneyPlate->getPosition() + barPos;

    // The divisor 4 is kZombieCnt + 1, which spaces the zombies evenly: at W = 1280 they hang at x
    // = 320, 640 and 960. Change both together.
    for (int k = 1; k <= kZombieCnt; ++k) {
        LineZomb* z = LineZomb::create();
        if (!z) continue;
        z->setLayer(this);
        z->setPosition(eng::Vec2{W * k / 4, H + 50});
        if (m_zombieLayer) m_zombieLayer->addChild(z, 125);
        if (eng::Sprite* shadow = eng::Sprite::create("imgs/shadow_zomb.png")) {
            shadow->setPosition(eng::Vec2{W * k / 4, LineZomb::kShadowY});
            shadow->setScale(1);
            if (m_shadowLayer) m_shadowLayer->addChild(shadow);
            z->setShadow(shadow);
        }
        m_zombies[k - 1] = z;
    }

    if ((m_tipPanel = listen(PlantNodes::child<eng::ui::Widget>(m_rootNode, 500)))) {
        m_tipPanel->setVisible(false);
        if ((m_tipImage = m_tipPanel->getChildByTag(100))) m_tipImage->setPosition(eng::Vec2{W / 2, H / 2});
        // A step of 0 or more means the tip is still open; the first hit stores -1, and from then
        // on the panel stays hidden.
        if (m_fileData->m_tipStep_hitZomb >= 0) {
            m_tipPanel->setVisible(true);
            if (m_tipImage) {
                m_tipImage->setScale(0);
                m_tipImage->runAction(eng::ScaleTo::create(0.3, 1));
            }
        }
    }
    m_loot.clear();
}

void MiniGameLayer::touchEvent(eng::Ref* sender, eng::ui::TouchPhase phase) {
    if (phase != eng::ui::TouchPhase::Began) return;
    auto* w = dynamic_cast<eng::ui::Widget*>(sender);
    if (!w) return;
    // The touch position is in design points, while the zombies and loot use the canvas's own: at
    // a scale of 0.8, a tap at x = 400 becomes 500.
    hitAt(w->touchBeganPos() / kShowScale);
}

// One tap serves zombies and loot alike. Zombies that aren't standing ignore it, so a swinging one
// can't be hit again until it is back in that state. Pieces thrown by this very tap are already in
// the list, but they are in flight and fail the STATE_WAIT test.
void MiniGameLayer::hitAt(eng::Vec2 p) {
    for (LineZomb* z : m_zombies) {
        if (!z || z->getState() != LineZomb::STATE_STAND) continue;
        const eng::Vec2 hit = z->getHitPoint();
        if (dist2(p, hit) < kHitRadius * kHitRadius) {
            z->setHit();
            doLoot(hit);
        }
    }
    // Collecting takes a piece out of the list: walk a copy.
    const std::vector<LootGold*> pieces = m_loot;
    for (LootGold* piece : pieces)
        if (piece->getState() == LootGold::STATE_WAIT && dist2(p, piece->getPosition()) < kPickRadius * kPickRadius)
            piece->doCollect();
}

void MiniGameLayer::doLoot(eng::Vec2 hitPoint) {
    // The upper bound of getRandom is left out, so this gives 2, 3 or 4.
    const int n = G_Tools::getRandom(2, 5);
    for (int i = 0; i < n; ++i) {
        const int dx = G_Tools::getRandom(-100, 100);
        const int groundY = G_Tools::getRandom(150, 270);
        LootGold* piece = LootGold::create();
        if (!piece) continue;
        // A lower landing point is nearer to the viewer and gets a higher order: 150 gives 162,
        // 269 gives 43. The zombies sit at 125, so pieces landing below 187 are drawn in front of
        // them and those landing above it behind.
        if (m_zombieLayer) m_zombieLayer->addChild(piece, 312 - groundY);
        // Must come before launch, which takes the current position as the start of the arc.
        piece->setPosition(hitPoint);
        const float landX = static_cast<float>(static_cast<int>(hitPoint.x + dx));
        const float flightTime = G_Tools::getRandom(500, 1000) / 1000.0f;
        const float arc = static_cast<float>(G_Tools::getRandom(120, 180));
        eng::Sprite* shadow = eng::Sprite::create("imgs/shadow_gold.png");
        if (shadow) {
            shadow->setPosition(eng::Vec2{hitPoint.x, groundY - 12.0f});
            // The same formula as LootGold::followShadow, so the shadow doesn't jump in size on
            // the first update. From a hit point 400 above the landing height it starts at 1 - 400
            // / 500 = 0.2.
            shadow->setScale(1 - std::fabs(hitPoint.y - groundY) / 500);
            if (m_shadowLayer) m_shadowLayer->addChild(shadow, 300 - groundY);
        }
        piece->launch(this, shadow, landX, static_cast<float>(groundY), flightTime, arc, m_sunTarget, m_moneyTarget);
        addLootGold(piece);
    }
    m_gameMusic->playEffect(kLootSound, false);
    // The first hit ends the tip for good, whether or not the finger was on screen.
    if (m_fileData->m_tipStep_hitZomb >= 0) {
        if (m_tipFinger) m_tipFinger->removeFromParent();
        m_tipFinger = nullptr;
        m_fileData->setTipStep_hitZomb(-1, true);
    }
}

void MiniGameLayer::removeLootGold(LootGold* piece) {
    auto it = std::find(m_loot.begin(), m_loot.end(), piece);
    if (it != m_loot.end()) m_loot.erase(it);
}

void MiniGameLayer::showTipFinger() {
    LineZomb* middle = m_zombies[1];
    if (!middle) return;
    if ((m_tipFinger = BasicObj::buildFigure("tip_ani", "tip_01", 0))) {
        m_tipFinger->setPosition(middle->getHitPoint());
        addChild(m_tipFinger, kFingerZ);
    }
}

void MiniGameLayer::clickEvent(eng::Ref* sender) {
    auto* w = dynamic_cast<eng::ui::Widget*>(sender);
    if (!w) return;
    // Only a flag is set here; update does the removal, so the layer isn't torn down inside its
    // own button's callback.
    if (w == m_closeBtn) {
        m_isClose = true;
    } else if (w == m_sunGiftBtn) {
        if (SunShineGift* gift = SunShineGift::create()) addChild(gift, kGiftZ);
    } else if (w == m_moneyGiftBtn) {
        if (MoneyGift* gift = MoneyGift::create()) addChild(gift, kGiftZ);
    } else if (w == m_tipPanel && m_tipPanel->isVisible()) {
        if (!m_tipImage) return;
        // A second tap while the image shrinks drops the running sequence and starts a new one, so
        // the callback below still runs once. The panel stays visible until then and keeps taking
        // the taps.
        m_tipImage->stopAllActions();
        m_tipImage->runAction(eng::Sequence::create({eng::ScaleTo::create(0.3, 0), eng::CallFunc::create([this] {
                                                         m_tipPanel->setVisible(false);
                                                         m_fileData->setTipStep_hitZomb(1, false);
                                                         showTipFinger();
                                                     })}));
    }
}

void MiniGameLayer::update(float dt) {
    // The labels are rewritten when their purse changed, so a quiet frame formats nothing.
    if (m_fileData->getSunShine() != m_shownSun) PlantNodes::setNumber(m_sunLabel, m_shownSun = m_fileData->getSunShine());
    if (m_fileData->getMoney() != m_shownMoney) PlantNodes::setNumber(m_moneyLabel, m_shownMoney = m_fileData->getMoney());
    for (LineZomb* z : m_zombies)
        if (z) z->update(dt);
    // Kept last because the removal may destroy the layer; nothing may touch its members
    // afterwards.
    if (m_isClose) {
        m_isClose = false;
        removeFromParent();
    }
}
