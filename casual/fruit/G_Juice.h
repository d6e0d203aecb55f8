// One pooled juice mark of the thrown-fruit game: a juice figure ("fruit_juice", action
// colour * 3 + shape) and a flash figure ("fruit_light", action colour), both hidden at creation.
// The world shows it at a cut fruit and steps it; it hides itself once both figures are done.
#pragma once
#include "eng/Node.h"

namespace Y_Arcade {

class G_AniPlayer;

class G_Juice : public eng::Node {
public:
    static constexpr int kColorCnt = 5;
    static constexpr int kShapeCnt = 3;

    ENG_CREATE(G_Juice)
    bool init() override;
    void update(float dt) override;

    void setLight(int colour, float angle);
    void setShape(int colour, float angle, int shape);
    G_AniPlayer* getJuiceFigure() const { return m_juice; }
    G_AniPlayer* getFlashFigure() const { return m_flash; }

protected:
    G_Juice() = default;

private:
    G_AniPlayer* m_juice = nullptr;
    G_AniPlayer* m_flash = nullptr;
};

}  // namespace Y_Arcade
