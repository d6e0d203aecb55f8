#include "plant/base/LayerBase.h"

#include "eng/ColorLayer.h"
#include "eng/Director.h"
#include "eng/SceneFile.h"
#include "eng/Input.h"
#include "eng/TouchListener.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/data/GameMusic.h"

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
    m_rootNode = eng::SceneFile::loadNode(sceneFile);
    if (!m_rootNode) return nullptr;
    m_rootNode->setContentSize(m_layerSize);
    m_rootNode->setPosition(eng::Vec2{0, 0});
    addChild(m_rootNode);
    return m_rootNode;
}
