// A progress display over a sprite: radial or bar, with direction, midpoint, bar change rate and
// a percentage clamped to [0, 100]. The sprite is retained but not re-parented, so one template
// sprite may serve several timers. Size = the sprite's size; anchor (0.5, 0.5).
#pragma once
#include "eng/Node.h"

namespace eng {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Kind { Radial, Bar };

    static ProgressTimer* create(Sprite* sprite);

    Sprite* getSprite() const { return m_sprite; }
    void setKind(Kind k) { m_kind = k; }
    Kind getKind() const { return m_kind; }
    void setReverse(bool r) { m_reverse = r; }
    bool isReverse() const { return m_reverse; }
    void setMidpoint(const Vec2& p) { m_midpoint = p; }
    const Vec2& getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(const Vec2& r) { m_changeRate = r; }
    const Vec2& getBarChangeRate() const { return m_changeRate; }
    void setPercentage(float p);
    float getPercentage() const { return m_percentage; }

    const char* drawKind() const override { return "progressTimer"; }

protected:
    ProgressTimer() = default;
    ~ProgressTimer() override;

private:
    Sprite* m_sprite = nullptr;
    Kind m_kind = Kind::Radial;
    bool m_reverse = false;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_changeRate{1, 1};
    float m_percentage = 0;
};

}  // namespace eng
