// A node for tests that counts and forwards its engine calls: per-frame update, internal advance,
// enter, exit and destruction. The hooks may do anything a game node would (remove itself, drop references).
#pragma once
#include <functional>

#include "eng/Node.h"

namespace eng::testing {

class ProbeNode : public Node {
public:
    ENG_CREATE(ProbeNode)

    std::function<void(ProbeNode*, float)> onUpdate;
    std::function<void(ProbeNode*, float)> onAdvance;
    std::function<void(ProbeNode*)> onEnterHook;
    std::function<void(ProbeNode*)> onExitHook;
    std::function<void(ProbeNode*)> onTransitionDoneHook;   // onEnterTransitionDidFinish
    bool* destroyed = nullptr;                               // set to true by the destructor
    int updates = 0;
    int advances = 0;
    int enters = 0;
    int exits = 0;

    void update(float dt) override;
    void advance(float dt) override;
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    const char* drawKind() const override { return "probe"; }

protected:
    ProbeNode() = default;
    ~ProbeNode() override;
};

}  // namespace eng::testing
