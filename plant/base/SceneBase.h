// The base of every plant-defence scene: the engine's scene with the game's sound player and save
// data at hand, the two-step set-up (initData, then initView) that each concrete scene runs after a
// successful init(), and the game's per-frame clock: whichever plant scene is running advances the
// home flowers' production and the sound cool-downs every frame, also while a battle is paused.
// When the scene leaves the stage it drops the sprite frames and textures nothing holds any more.
//
// A concrete scene's init() calls SceneBase::init() and only when that is true initData() and then
// initView(); its initView() creates its layers (create, init, adjustPos) and adds them.
#pragma once
#include <new>

#include "eng/Scene.h"

class GameMusic;
class FileData;

class SceneBase : public eng::Scene {
public:
    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    virtual void initData() {}
    virtual void initView() {}
    virtual void refreshData() {}

    GameMusic* getGameMusic() const { return m_gameMusic; }
    FileData* getFileData() const { return m_fileData; }

    // The creation pattern of every plant scene: construct, init, autorelease; null when init
    // fails. T names SceneBase a friend.
    template <class T>
    static T* make() {
        T* scene = new (std::nothrow) T();
        if (scene && scene->init()) {
            scene->autorelease();
            return scene;
        }
        delete scene;
        return nullptr;
    }

protected:
    SceneBase() = default;
    // init() of a scene that runs both steps: the base init, then initData and initView.
    bool initSteps() {
        if (!SceneBase::init()) return false;
        initData();
        initView();
        return true;
    }
    ~SceneBase() override;

    GameMusic* m_gameMusic = nullptr;   // not owned
    FileData* m_fileData = nullptr;     // not owned
};
