// A fade to another scene, given to Director::replaceScene. When the request applies, the old top
// scene exits at once (frozen) and `next` enters and becomes the running scene; each later frame
// adds dt in phase 0 and once the sum >= seconds - 1e-9 the old scene is cleaned up and released
// and `next` gets onEnterTransitionDidFinish. Input is discarded while the fade runs.
// The transition object itself never runs; given to run/push it simply stands for `next`.
#pragma once
#include "eng/Scene.h"

namespace eng {

class FadeTransition : public Scene {
public:
    static FadeTransition* create(double seconds, Scene* next, const Color3B& color = Color3B{0, 0, 0});
    double duration() const { return m_duration; }
    Scene* nextScene() const { return m_next; }
    const Color3B& fadeColor() const { return m_fadeColor; }
    const char* drawKind() const override { return "fadeTransition"; }

protected:
    FadeTransition() = default;
    ~FadeTransition() override;

private:
    double m_duration = 0;
    Scene* m_next = nullptr;
    Color3B m_fadeColor{0, 0, 0};
};

}  // namespace eng
