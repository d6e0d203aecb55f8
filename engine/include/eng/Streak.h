// A motion streak: the trail of world positions its node passed through.
// Each internal advance (while running) ages the points by dt, drops those older than the fade
// time, then appends the node's world position when there is no point yet or it lies at least
// minSeg from the last one. Positions are sampled once per frame, not on every setPosition.
// create() is null when the texture does not resolve. The blend function is recorded.
#pragma once
#include <string>
#include <vector>

#include "eng/Node.h"

namespace eng {

class Texture;

class Streak : public Node {
public:
    struct Point {
        Vec2 world;
        float age = 0;
    };

    static Streak* create(float fade, float minSeg, float stroke, const Color3B& color,
                          const std::string& texture);

    void reset();
    const std::vector<Point>& points() const { return m_points; }
    void setBlendFunc(const BlendFunc& b) { m_blend = b; }
    const BlendFunc& getBlendFunc() const { return m_blend; }
    float fade() const { return m_fade; }
    float minSeg() const { return m_minSeg; }
    float stroke() const { return m_stroke; }
    Texture* getTexture() const { return m_texture; }

    void advance(float dt) override;
    const char* drawKind() const override { return "streak"; }

protected:
    Streak() = default;
    ~Streak() override;

private:
    float m_fade = 0, m_minSeg = 0, m_stroke = 0;
    Texture* m_texture = nullptr;
    BlendFunc m_blend;
    std::vector<Point> m_points;
};

}  // namespace eng
