// A particle system, reduced to its emission clock (no particles are simulated).
//
// - create(plist): the ".plist" must resolve and hold <key>duration</key> followed by <real> or
//   <integer>; otherwise null. Duration -1 = endless.
// - Active from creation and after restart() (elapsed 0; restartCount() counts restarts);
//   stopEmitting() ends activity at once. Each internal advance (while running) adds dt and ends
//   activity once elapsed >= duration - 1e-9.
// - Without particle lifetimes "finished" means "inactive": an inactive system with
//   auto-remove on removes itself (with cleanup) in the first internal advance that sees it
//   inactive, which is the advance that ended it when the duration ran out.
// - Position type is recorded only.
#pragma once
#include <string>

#include "eng/Node.h"

namespace eng {

class Particles : public Node {
public:
    enum class PositionType { Free, Relative, Grouped };

    static Particles* create(const std::string& plist);
    // A system without a file (scene files may give the duration inline).
    static Particles* createWithDuration(float duration);

    void stopEmitting();
    void restart();
    bool isActive() const { return m_active; }
    int restartCount() const { return m_restarts; }
    double elapsed() const { return m_elapsed; }

    void setAutoRemoveWhenDone(bool on) { m_autoRemove = on; }
    bool isAutoRemoveWhenDone() const { return m_autoRemove; }
    void setPositionType(PositionType t) { m_positionType = t; }
    PositionType getPositionType() const { return m_positionType; }
    void setDuration(float d) { m_duration = decimalDuration(d); }
    float getDuration() const { return static_cast<float>(m_duration); }
    const std::string& file() const { return m_file; }

    void advance(float dt) override;
    const char* drawKind() const override { return "particles"; }

    // The duration of a ".plist" text; false when it has none.
    static bool parseDuration(const std::string& text, double& duration);

protected:
    Particles();

private:
    std::string m_file;
    // Kept as the decimal value the float stands for (0.1f -> 0.1), so that a 0.1 s system
    // ends on the fifth 0.02 s frame rather than a frame later.
    static double decimalDuration(float d);

    double m_duration = -1;
    double m_elapsed = 0;
    bool m_active = true;
    bool m_autoRemove = false;
    int m_restarts = 0;
    PositionType m_positionType = PositionType::Free;
};

}  // namespace eng
