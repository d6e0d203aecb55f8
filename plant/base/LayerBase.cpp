#include "plant/base/LayerBase.h"

#include <memory>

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

namespace {

// One hold on the asker for as long as an answer may still reach it. It is given back when the last
// callback carrying it is gone: the one-shot has run, the SDK dropped or answered the request, or the
// asker's cleanup unscheduled the one-shot. The give-back is deferred to the frame's end, so a hold
// dropped inside the asker's own cleanup never frees it in the middle of that call.
class AskerHold {
public:
    explicit AskerHold(eng::Ref* ref) : m_ref(ref) { m_ref->retain(); }
    ~AskerHold() { m_ref->autorelease(); }
    AskerHold(const AskerHold&) = delete;
    AskerHold& operator=(const AskerHold&) = delete;

private:
    eng::Ref* m_ref;
};

}  // namespace

void LayerBase::askAd(std::function<void()> grant) {
    if (SMS_Charge::sms_isDoing) return;
    auto hold = std::make_shared<AskerHold>(this);
    SMS_Charge::sms_playAds_reward(2, 15, [this, hold, grant](int result) {
        // An asker that has left its scene (a gift closed, the battle left) takes no answer: its
        // one-shot would never run.
        if (!isRunning()) return;
        scheduleOnce([this, hold, grant, result](float) { onAdAnswer(result, grant); }, 0, "ad");
    });
}

void LayerBase::onAdAnswer(int result, const std::function<void()>& grant) {
    if (result == 0) G_GameRun::showTip_adFailed(this, eng::Vec2{m_layerSize.width / 2, m_layerSize.height / 2});
    else if (result == 1 && grant) grant();
}
