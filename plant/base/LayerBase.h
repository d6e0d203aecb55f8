// The base of every full-screen or popup layer of the plant-defence game: the engine's layer with
// the game's singletons at hand, the two-step set-up (initData, then initView), and one coordinate
// space. The layers are authored for 1280 x 720 and shown at 0.8 scale: adjustPos() places the
// layer so that it covers the 1024 x 576 design screen exactly with its centre on the screen's
// centre, so a layer point is the design-screen point divided by 0.8.
//
// registerTouch() binds a swallowing one-by-one touch listener to the layer's (virtual) touch
// hooks; the base claims every touch and does nothing with it.
//
// A concrete layer's init() calls LayerBase::init() and only when that is true initData() and then
// initView(); initView() loads its scene file, adds the root and keeps it in m_rootNode.
#pragma once
#include <functional>
#include <new>
#include <string>

#include "eng/Layer.h"

namespace eng {
class Director;
class TouchListener;
}  // namespace eng
class GameData;
class GameMusic;
class FileData;

class LayerBase : public eng::Layer {
public:
    static constexpr float kLayerW = 1280;
    static constexpr float kLayerH = 720;
    static constexpr float kShowScale = 0.8f;

    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override { return true; }
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override {}
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override {}

    virtual void initData() {}
    virtual void initView() {}
    virtual void adjustPos();
    virtual void logicUpdate(float dt) {}
    virtual void refreshData() {}
    virtual void registerTouch();

    // A plant-game rewarded ad (kind 2, id 15). Nothing happens while another request is out. The
    // answer only schedules the one-shot "ad" on this layer, which grants on 1 or shows the
    // ad-failed tip at the layer's centre on 0; the layer is held until that one-shot has run or
    // can no longer run. An answer that finds the layer out of its scene is dropped: no grant.
    void askAd(std::function<void()> grant);
    void onAdAnswer(int result, const std::function<void()>& grant);

    eng::TouchListener* getTouchListener() const { return m_touchListener; }
    eng::Size getLayerSize() const { return m_layerSize; }

    // The creation pattern of every plant layer: construct, init (which runs initData and
    // initView), autorelease; null when init fails. T names LayerBase a friend.
    template <class T>
    static T* make() {
        T* layer = new (std::nothrow) T();
        if (layer && layer->init()) {
            layer->autorelease();
            return layer;
        }
        delete layer;
        return nullptr;
    }

protected:
    LayerBase() = default;
    // init() of a layer that runs both steps: the base init, then initData and initView.
    bool initSteps();
    // A screen's scene file: its root sized to the layer at (0, 0), added and kept in m_rootNode;
    // null (nothing added) without the file.
    eng::Node* addScene(const std::string& sceneFile);
    // A popup's common back: a black veil (opacity 220) over the layer, then the scene file's root
    // sized to the layer at (0, 0), kept in m_rootNode; null (nothing more added) without the file.
    eng::Node* addVeiledScene(const std::string& sceneFile);
    ~LayerBase() override;

    eng::TouchListener* m_touchListener = nullptr;
    eng::Node* m_rootNode = nullptr;
    eng::Director* m_director = nullptr;
    GameData* m_gameData = nullptr;     // the singletons are not owned
    GameMusic* m_gameMusic = nullptr;
    FileData* m_fileData = nullptr;
    eng::Size m_layerSize{0, 0};
};
