// The base of every plant-defence scene: the engine's scene with the game's sound player and save
// data at hand, the two-step set-up (initData, then initView) that each concrete scene runs after a
// successful init(), and the game's per-frame clock: whichever plant scene is running advances the
// home flowers' production and the sound cool-downs every frame, also while a battle is paused.
// When the scene leaves the stage it drops the sprite frames and textures nothing holds any more.
//
// A concrete scene's init() calls SceneBase::init() and only when that is true initData() and then
// initView(); its initView() creates its layers (create, init, adjustPos) and adds them.
#pragma once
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

protected:
    SceneBase() = default;
    ~SceneBase() override;

    GameMusic* m_gameMusic = nullptr;   // not owned
    FileData* m_fileData = nullptr;     // not owned
};
