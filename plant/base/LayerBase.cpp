#include "plant/base/LayerBase.h"

#include "eng/ColorLayer.h"
#include "eng/Director.h"
#include "eng/SceneFile.h"
#include "eng/Input.h"
#include "eng/TouchListener.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GameRun.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/data/GameMusic.h"

using Y_Arcade::G_GameRun;
using Y_Arcade::SMS_Charge;

LayerBase::~LayerBase() = default;

bool LayerBase::init() {
    if (!eng::Layer::init()) return false;
    m_director = eng::Director::instance();
    m_gameData = GameData::getInstance();
    m_gameMusic = GameMusic::getInstance();
    m_fileData = FileData::getInstance();
    m_layerSize = eng::Size{kLayerW, kLayerH};
    return true;
}

void LayerBase::adjustPos() {
    setContentSize(m_layerSize);
    setPosition(eng::Vec2{512 - m_layerSize.width / 2, 288 - m_layerSize.height / 2});
    setScale(kShowScale);
}

void LayerBase::registerTouch() {
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->onBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    listener->onMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    listener->onEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    listener->setSwallow(true);
    eng::Input::shared()->addTouchListener(listener, this);
    m_touchListener = listener;
}

bool LayerBase::initSteps() {
    if (!LayerBase::init()) return false;
    initData();
    initView();
    return true;
}

eng::Node* LayerBase::addVeiledScene(const std::string& sceneFile) {
    if (eng::ColorLayer* veil = eng::ColorLayer::create(eng::Color4B{0, 0, 0, 220}, m_layerSize.width, m_layerSize.height))
        addChild(veil);
    return addScene(sceneFile);
}

eng::Node* LayerBase::addScene(const std::string& sceneFile) {
    m_rootNode = eng::SceneFile::loadNode(sceneFile);
    if (!m_rootNode) return nullptr;
    m_rootNode->setContentSize(m_layerSize);
    m_rootNode->setPosition(eng::Vec2{0, 0});
    addChild(m_rootNode);
    return m_rootNode;
}

void LayerBase::askAd(std::function<void()> grant) {
    if (SMS_Charge::sms_isDoing) return;
    retain();   // the answer may come after the layer has been left
    SMS_Charge::sms_playAds_reward(2, 15, [this, grant](int result) {
        scheduleOnce([this, grant, result](float) {
            onAdAnswer(result, grant);
            release();
        }, 0, "ad");
    });
    // A request the SDK dropped never answers: give the hold back.
    if (!SMS_Charge::sms_isDoing && !isScheduled("ad")) release();
}

void LayerBase::onAdAnswer(int result, const std::function<void()>& grant) {
    if (result == 0) G_GameRun::showTip_adFailed(this, eng::Vec2{m_layerSize.width / 2, m_layerSize.height / 2});
    else if (result == 1 && grant) grant();
}
