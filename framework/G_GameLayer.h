// The root layer: sets the process up (search paths for the SDK's language, game-run state with
// boot phase 1, music and effects on, the overlay node, the screen manager, the per-frame update,
// the keyboard), walks the boot phases and, from phase 3 on, runs the main tick every frame.
//
// Boot phases (G_GameRun::m_bootPhase):
//   1   first frame: the health notice ("health.jpg", centred) for 3 s, then 0 (at once without
//       the image);
//   0   the maker logo ("logo_velko.jpg") for 3 s when remote switch 0 is exactly 1, then 2 and
//       the loading cover page is shown (at once without the switch or the image);
//   100 a splash waits for its timer; 2 the cover page is loading: both do nothing at all;
//   any other value (3 once the tables and saves are loaded, 4 from the head menu on): main tick.
// Main tick, in order: base save record; ad-offer flag from switch 10; game-run timers; timed
// box, lucky wheel and online time; audio replay guards; then, only while no SDK request is
// outstanding, the earned-reward step (one red-envelope check per earned reward flag).
//
// The destructor is the only shutdown path: it logs, saves every save file, stops the music and
// the effects, releases the screens and frees the pooled singletons. A record the boot has not
// loaded yet (a run ended during the loading screen, a cover page that cannot be built) writes
// nothing (G_GameData), so such a run leaves the files as they were.
//
// Decisions of this file:
// - Shutdown removes the screen manager (and with it every screen) before the pooled singletons
//   are freed, so a screen's destructor that touches audio or the game-run state never builds a
//   fresh singleton that nobody frees.
// - A screen that cannot be built (its scene file missing) skips the call made on it: the cover
//   page is not shown (the boot stays in phase 2), no red-envelope check, the back key does
//   nothing. The red-envelope check and the back key's question go through the screens' doors
//   (G_Doors.h); with a null door there is no check and the back key does nothing.
#pragma once
#include "eng/Layer.h"

namespace Y_Arcade {

class G_GameLayer : public eng::Layer {
public:
    ENG_CREATE(G_GameLayer)
    ~G_GameLayer() override;
    bool init() override;
    void update(float dt) override;
    void onKeyPressed(eng::KeyCode code, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode code, eng::Event* event) override;

    eng::Node* getOverlay() const { return m_overlay; }

    static constexpr int kOverlayTag = 200;
    static constexpr int kOverlayZ = 200;

protected:
    G_GameLayer() = default;

private:
    void updateBoot_health();
    void updateBoot_logo();
    void updateMain(float dt);
    static void showCover();

    eng::Node* m_overlay = nullptr;   // not owned: a child of the layer
};

}  // namespace Y_Arcade
