/*
 * Shows one flower slot and turns its taps into changes of the save. setType loads the panel for
 * the flower's kind, looks up its parts by tag and starts the updates; from then on update copies
 * the slot's state from FileData to the screen frame by frame. Clicks change FileData and leave
 * the view to follow, except for the collect button and its badge, which collect hides and brings
 * back itself.
 */
#include "plant/pages/FlowerNode.h"

#include <new>

#include "eng/CallFunc.h"
#include "eng/Delay.h"
#include "eng/FadeOut.h"
#include "eng/MoveBy.h"
#include "eng/RemoveSelf.h"
#include "eng/ScaleTo.h"
#include "eng/SceneFile.h"
#include "eng/Sequence.h"
#include "eng/Spawn.h"
#include "eng/db/Display.h"
#include "eng/db/Factory.h"
#include "eng/ui/Text.h"
#include "eng/ui/TextAtlas.h"
#include "eng/ui/Widget.h"
#include "framework/G_Tools.h"
#include "framework/SMS_Charge.h"
#include "plant/base/LayerBase.h"
#include "plant/base/PlantNodes.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/data/GameMusic.h"

using Y_Arcade::G_Tools;
using Y_Arcade::SMS_Charge;


FlowerNode* FlowerNode::create() {
    FlowerNode* n = new (std::nothrow) FlowerNode();
    if (n && n->init()) {
        n->autorelease();
        return n;
    }
    delete n;
    return nullptr;
}

FlowerNode::~FlowerNode() = default;

// Call once per node: it adds a panel without taking off an earlier one, and update isn't
// scheduled before it. The slot is used as an index into the save's flower arrays, so it must be a
// valid one.
void FlowerNode::setType(int type, int slot) {
    m_type = type;
    m_slot = slot;
    const bool money = type == FLOWER_MONEY;
    if (eng::Node* file = eng::SceneFile::loadNode(money ? "Node_flower2.csb" : "Node_flower1.csb")) {
        if ((m_panel = file->getChildByTag(100))) {
            // Leaving the loaded file's root could drop the panel's last hold; this one carries it
            // over until addChild has taken its own.
            m_panel->retain();
            m_panel->removeFromParent();
            addChild(m_panel);
            m_panel->release();
        }
    }
    auto listen = [this](eng::ui::Widget* b) {
        if (b) b->setClickListener([this](eng::Ref* s) { clickEvent(s); });
        return b;
    };
    m_unlockBtn = listen(PlantNodes::child<eng::ui::Widget>(m_panel, 200));
    m_content = PlantNodes::child<eng::Node>(m_panel, 300);
    if (eng::Node* holder = PlantNodes::child<eng::Node>(m_content, 100)) {
        if ((m_armature = eng::db::Factory::shared()->buildDisplay(money ? "ui_flower2" : "ui_flower1"))) {
            m_armature->animation()->play("stand", 0);
            holder->addChild(m_armature);
        }
    }
    eng::Node* info = PlantNodes::child<eng::Node>(m_content, 200);
    for (int k = 0; k < 3; ++k) m_texts[k] = PlantNodes::child<eng::ui::Text>(info, 200 + k);
    m_collectGroup = PlantNodes::child<eng::Node>(m_content, 300);
    m_collectBtn = listen(PlantNodes::child<eng::ui::Widget>(m_collectGroup, 300));
    m_badge = PlantNodes::child<eng::Node>(m_collectGroup, 100);
    m_badgeLabel = PlantNodes::child<eng::ui::TextAtlas>(m_badge, 200);
    m_boostSign = PlantNodes::child<eng::Node>(m_content, 400);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Fills in the texts and the locked or unlocked view now, so the scene file's placeholders
    // aren't seen before the first scheduled update.
    update(0);
    scheduleUpdate();
}

void FlowerNode::update(float) {
    FileData* fd = FileData::getInstance();
    const bool locked = fd->m_flowerType[m_slot] < 1;
    if (m_unlockBtn) m_unlockBtn->setVisible(locked);
    if (m_content) m_content->setVisible(!locked);
    const bool boosted = fd->m_flower_x2 > 0;
    if (!locked) {
        const int stock = fd->m_flowerVal[m_slot];
        if (m_texts[0]) m_texts[0]->setString(G_Tools::makeStr("%d/%d", stock, fd->getFlowerValMax(m_slot)));
        PlantNodes::setNumber(m_texts[1], fd->getFlowerValSpace(m_slot));
        PlantNodes::setNumber(m_texts[2], static_cast<int>(fd->getFlowerTimeSpace(m_slot)));
        // While the collect button is hidden the badge keeps its old number; it is written again
        // once the button is back.
        if (m_badgeLabel && m_collectBtn && m_collectBtn->isVisible()) m_badgeLabel->setString(G_Tools::makeStr("%d", stock));
    }
    if (m_armature) m_armature->animation()->setTimeScale(boosted ? 2 : 1);
    if (m_boostSign && m_boostSign->isVisible() != boosted) m_boostSign->setVisible(boosted);
}

void FlowerNode::clickEvent(eng::Ref* sender) {
    if (!sender || !GameData::getInstance()->getIsCanClick() || SMS_Charge::sms_isDoing) return;
    if (sender == m_unlockBtn) {
        GameMusic::getInstance()->playButtonEffectMusic(0);
        // The callback takes copies of slot and type instead of this, so setting the flower
        // doesn't depend on the node's lifetime.
        const int slot = m_slot, type = m_type;
        if (m_home) m_home->askAd([slot, type] { FileData::getInstance()->setFlowerType(slot, type); });
    } else if (sender == m_collectBtn) {
        GameMusic::getInstance()->playButtonEffectMusic(2);
        collect();
    }
}

void FlowerNode::onAdAnswer(int result) {
    const int slot = m_slot, type = m_type;
    if (m_home) m_home->onAdAnswer(result, [slot, type] { FileData::getInstance()->setFlowerType(slot, type); });
}

void FlowerNode::collect() {
    // Copied before the badge is hidden, so the copy starts out visible and shows the amount being
    // collected while the real stock is already 0.
    eng::Node* clone = m_badge ? eng::ui::Widget::cloneNode(m_badge) : nullptr;
    if (clone) m_collectGroup->addChild(clone, 10000);
    if (m_collectBtn) m_collectBtn->setVisible(false);
    if (m_badge) m_badge->setVisible(false);
    FileData* fd = FileData::getInstance();
    // Read before the stock is zeroed, or the purse would be credited with 0.
    const int v = fd->m_flowerVal[m_slot];
    fd->setFlowerVal(m_slot, 0, false);
    if (m_type == FLOWER_MONEY) fd->addMoney(v);
    else fd->addSunShine(v);
    fd->m_storeTimer = 0;
    eng::Node* button = m_collectBtn;
    eng::Node* badge = m_badge;
    // Shared by both endings below. It holds bare pointers to two children of this node and runs
    // as an action of the node or of the clone, within the same tree.
    auto showAgain = eng::CallFunc::create([button, badge] {
        if (button) button->setVisible(true);
        if (badge) badge->setVisible(true);
    });
    // Without a badge to animate the button still stays away for the same time.
    if (!clone) {
        runAction(eng::Sequence::create({eng::Delay::create(kCollectShowTime), showAgain}));
        return;
    }
    // The steps last 0.2 + 0.3 + 2 = 2.5 s, equal to kCollectShowTime; keep the two in step. The
    // clone rises 20 and then 40 points, fading in the second part. RemoveSelf must stay last,
    // since showAgain runs on the clone.
    clone->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::ScaleTo::create(0.2, 1.25f), eng::MoveBy::create(0.2, eng::Vec2{0, 20})}),
         eng::Spawn::create({eng::ScaleTo::create(0.3, 0.9f), eng::MoveBy::create(0.3, eng::Vec2{0, 40}), eng::FadeOut::create(0.3)}),
         eng::Delay::create(2), showAgain, eng::RemoveSelf::create()}));
}
