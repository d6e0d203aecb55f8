/*
 * Builds the plant home and leads from it to the battle, the upgrade page, the gifts and the page
 * before it. initData resets the shared state, initView places the scene's parts by the layer's
 * width and binds the flowers to their save slots, and update keeps the purses and the boost bar
 * current. Clicks depend on a tap guard in GameData that outlives this layer: whatever turns it
 * off must see to it that it comes on again. Scene changes made through leaveTo fade out first and
 * switch afterwards.
 */
#include "plant/pages/HomeLayer.h"

#include "eng/CallFunc.h"
#include "eng/Director.h"
#include "eng/FadeOut.h"
#include "eng/SceneFile.h"
#include "eng/Sequence.h"
#include "eng/db/Display.h"
#include "eng/db/Factory.h"
#include "eng/ui/Button.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/TextAtlas.h"
#include "framework/G_Doors.h"
#include "framework/G_Music.h"
#include "framework/G_ScreenRoles.h"
#include "framework/G_Tools.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GameRun.h"
#include "plant/base/PlantNodes.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/data/GameMusic.h"
#include "plant/lawn/BulletObj.h"
#include "plant/lawn/PlantObj.h"
#include "plant/lawn/ZombiesObj.h"
#include "plant/mini/MiniGameLayer.h"
#include "plant/pages/FlowerNode.h"
#include "plant/popups/MoneyGift.h"
#include "plant/popups/SunShineGift.h"

using Y_Arcade::G_GameRun;
using Y_Arcade::G_Music;
using Y_Arcade::G_ScreenRoles;
using Y_Arcade::G_Tools;
using Y_Arcade::SMS_Charge;


HomeLayer* HomeLayer::create() { return LayerBase::make<HomeLayer>(); }

HomeLayer::~HomeLayer() = default;

bool HomeLayer::init() {
    if (!initSteps()) return false;
    // Lets the fade in leaveTo take the children along; without it only the layer's own opacity
    // would change.
    setCascadeOpacityEnabled(true);
    return true;
}

void HomeLayer::initData() {
    // No battle runs beside the home: give back the lawn lists' holds a left battle still has, so
    // nothing of it outlives the game.
    releaseLawnLists();
    // The guard is shared and may have been left off: the back button turns it off and pops the
    // scene without turning it on again.
    m_gameData->setIsCanClick(true);
    m_gameMusic->playMenuLayerMusic();
}

void HomeLayer::releaseLawnLists() {
    // The list is emptied before the objects are released, so a destructor that looks at the list
    // finds it empty and can't disturb the loop.
    auto drop = [](auto& list) {
        auto old = std::move(list);
        list.clear();
        for (auto* obj : old) obj->release();
    };
    drop(GameData::Zombies);
    drop(GameData::Plants);
    drop(GameData::Bullets);
}

void HomeLayer::initView() {
    const float W = m_layerSize.width, H = m_layerSize.height;
    addScene("home.csb");
    auto placeX = [](eng::Node* n, float x) {
        if (n) n->setPosition(eng::Vec2{x, n->getPosition().y});
    };
    // Finds a button by tag, wires its click and files it under its BTN_ index, by which
    // clickEvent recognises it. A missing button leaves a null entry, which no sender can match.
    auto button = [this](eng::Node* parent, int tag, int which) {
        auto* b = PlantNodes::child<eng::ui::Widget>(parent, tag);
        if (auto* zoom = dynamic_cast<eng::ui::Button*>(b)) zoom->setZoomScale(-0.1f);
        if (b) b->setClickListener([this](eng::Ref* s) { clickEvent(s); });
        m_buttons[which] = b;
        return b;
    };

    if (auto* bg = PlantNodes::child<eng::Node>(m_rootNode, 100)) bg->setPosition(eng::Vec2{W / 2, H / 2});
    eng::Node* levelPlate = PlantNodes::child<eng::Node>(m_rootNode, 101);
    placeX(levelPlate, W / 2 - 10);
    m_levelLabel = PlantNodes::child<eng::ui::TextAtlas>(levelPlate, 200);
    PlantNodes::setNumber(m_levelLabel, m_fileData->getCurrLeve());

    eng::Node* moneyPlate = PlantNodes::child<eng::Node>(m_rootNode, 102);
    placeX(moneyPlate, W - 410);
    m_moneyLabel = PlantNodes::child<eng::ui::TextAtlas>(moneyPlate, 200);
    button(moneyPlate, 300, BTN_MONEY_GIFT);

    eng::Node* sunPlate = PlantNodes::child<eng::Node>(m_rootNode, 103);
    placeX(sunPlate, W - 150);
    m_sunLabel = PlantNodes::child<eng::ui::TextAtlas>(sunPlate, 200);
    button(sunPlate, 300, BTN_SUN_GIFT);

    eng::Node* upgradePlate = PlantNodes::child<eng::Node>(m_rootNode, 104);
    placeX(upgradePlate, W - 100);
    if (eng::Node* holder = PlantNodes::child<eng::Node>(upgradePlate, 200)) {
        if (eng::db::Display* d = eng::db::Factory::shared()->buildDisplay("plant01_10")) {
            d->animation()->play("stand01", 0);
            holder->addChild(d);
        }
    }
    button(upgradePlate, 300, BTN_UPGRADE);

    placeX(button(m_rootNode, 105, BTN_BACK), 60);
    placeX(button(m_rootNode, 106, BTN_PLAY), W / 2);
    eng::ui::Widget* boost = button(m_rootNode, 107, BTN_BOOST);
    placeX(boost, W - 90);
    m_boostBar = PlantNodes::child<eng::ui::LoadingBar>(boost, 100);

    // The flower holders (200-209): two rows of five, 200 apart, centred.
    const float s = std::min((W - 1280) / 3 + 200, 210.0f);
    for (int i = 0; i < FileData::kFlowerCnt; ++i) {
        eng::Node* holder = PlantNodes::child<eng::Node>(m_rootNode, 200 + i);
        if (!holder) continue;
        // The third column lies on the centre line: with W = 1280 the columns are at 240, 440,
        // 640, 840 and 1040, so i = 7 goes to (640, 190).
        holder->setPosition(eng::Vec2{s * (i % 5) + (W / 2 - 2 * s), i < 5 ? 455.0f : 190.0f});
        if (FlowerNode* flower = FlowerNode::create()) {
            flower->setHome(this);
            holder->addChild(flower);
            // The loop index is also the save slot, so slots 0 to 4 are sun flowers and the rest
            // money flowers. Reordering the holders would tie saved flowers to other places.
            flower->setType(i < 5 ? FlowerNode::FLOWER_SUN : FlowerNode::FLOWER_MONEY, i);
            m_flowers[i] = flower;
        }
    }

    m_antiNotice = nullptr;
    scheduleUpdate();
    // After a won battle the bonus game opens once, over everything built so far.
    if (m_gameData->m_isShowMiniGame) {
        // Cleared before the layer is created, so a later home doesn't open the game again for the
        // same win.
        m_gameData->m_isShowMiniGame = false;
        if (MiniGameLayer* mini = MiniGameLayer::create()) addChild(mini, 0);
    }
}

void HomeLayer::update(float dt) {
    // The label is rewritten only when the value differs from the one last shown.
    if (m_fileData->getMoney() != m_shownMoney) {
        m_shownMoney = m_fileData->getMoney();
        PlantNodes::setNumber(m_moneyLabel, m_shownMoney);
    }
    if (m_fileData->getSunShine() != m_shownSun) {
        m_shownSun = m_fileData->getSunShine();
        PlantNodes::setNumber(m_sunLabel, m_shownSun);
    }
    if (m_boostBar) m_boostBar->setPercent(m_fileData->getFlower_x2_rate() * 100);
    G_GameRun* run = G_GameRun::getShared();
    run->updateTimer(dt);
    // A set m_antiNotice stops further notices from this home. If showAntiNotice returns early the
    // pointer stays null, and the next frame tries again.
    if (!m_antiNotice && run->isAntiEnable() && run->isAnti()) showAntiNotice();
}

void HomeLayer::showAntiNotice() {
    const auto& door = Y_Arcade::G_Doors::get().antiNotice;
    if (!door) return;
    eng::Node* notice = door();
    // A notice that already hangs in a scene is left there, since a node can have just one parent.
    if (!notice || notice->getParent()) return;
    notice->setPosition(eng::Vec2{m_layerSize.width / 2, m_layerSize.height / 2});
    addChild(notice, 0);
    m_antiNotice = notice;
    // The tap guard stays as it is: the notice's panel takes the taps on what it covers, and the
    // buttons it leaves uncovered at the edges of the scaled layer (back among them) still answer.
}

void HomeLayer::leaveTo(G_ScreenRoles::SCENE scene, bool resetRound) {
    // Taps are shut off for the length of the fade, so a second one can't start another change of
    // scene.
    m_gameData->setIsCanClick(false);
    runAction(eng::Sequence::create({eng::FadeOut::create(kFadeTime), eng::CallFunc::create([this, scene, resetRound] {
        // The reset comes before makeScene, so the next scene is built on the fresh round data.
        // The guard is turned on before the switch as well, because it is shared and the next
        // scene would otherwise inherit it turned off.
        if (resetRound) m_gameData->reset();
        m_gameData->setIsCanClick(true);
        if (eng::Scene* next = G_ScreenRoles::makeScene(scene)) m_director->replaceScene(next);
    })}));
}

void HomeLayer::clickEvent(eng::Ref* sender) {
    auto* w = dynamic_cast<eng::ui::Widget*>(sender);
    // Checked before the sound, so a blocked tap is silent as well as without effect.
    if (!w || !m_gameData->getIsCanClick() || SMS_Charge::sms_isDoing) return;
    m_gameMusic->playButtonEffectMusic(0);
    GameData* data = m_gameData;
    // Captures the data object and not the layer, so the gift's close listener doesn't need the
    // home to be alive.
    auto guardOn = [data] { data->setIsCanClick(true); };
    if (w == m_buttons[BTN_MONEY_GIFT] || w == m_buttons[BTN_SUN_GIFT]) {
        GiftLayer* gift = w == m_buttons[BTN_MONEY_GIFT] ? static_cast<GiftLayer*>(MoneyGift::create())
                                                          : static_cast<GiftLayer*>(SunShineGift::create());
        // Must come before the guard is turned off: with no gift there is no close listener to
        // turn it on again.
        if (!gift) return;
        m_gameData->setIsCanClick(false);
        gift->setCloseListener(guardOn);
        addChild(gift, 0);
    } else if (w == m_buttons[BTN_UPGRADE]) {
        // An unfilled role has no scene to go to, so the home doesn't begin its fade.
        if (G_ScreenRoles::isFilled(G_ScreenRoles::SCENE_PLANT_UPGRADE)) leaveTo(G_ScreenRoles::SCENE_PLANT_UPGRADE, false);
    } else if (w == m_buttons[BTN_BACK]) {
        m_gameData->setIsCanClick(false);
        G_GameRun::getShared()->setBannerShow(1);
        G_Music::getShared()->play_BG(0, true);
        m_director->popScene();
    } else if (w == m_buttons[BTN_PLAY]) {
        if (!G_ScreenRoles::isFilled(G_ScreenRoles::SCENE_PLANT_BATTLE)) return;
        m_gameData->setCurrLevel(m_fileData->getCurrLeve());
        leaveTo(G_ScreenRoles::SCENE_PLANT_BATTLE, true);
    } else if (w == m_buttons[BTN_BOOST]) {
        // A boost still running can't be topped up; the tap plays its sound and asks for no ad.
        if (m_fileData->getFlower_x2_rate() > 0) return;
        FileData* file = m_fileData;
        askAd([file] { file->setFlower_x2_full(true); });
    }
}
