// The animation state of a DragonBones display.
// - play(name, times): 0 forever, n laps, -1 the data's own count. An unknown name is ignored
//   (logged once per animation state and name). The first advance comes in the next frame.
// - Advance (the display's internal advance): time += dt x time scale; a finite play completes
//   once time >= times x frames / fps - 1e-9. isCompleted() is false while looping and right
//   after play; isPlaying() is true from play until completion.
// - duration(name) = frames / fps at time scale 1, 0 for an unknown name. No frame events.
#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "eng/db/SkeletonData.h"

namespace eng {
namespace db {

class DbAnimation {
public:
    DbAnimation(std::shared_ptr<const SkeletonData> skeleton, const DbArmatureData* armature);
    DbAnimation(const DbAnimation&) = delete;
    DbAnimation& operator=(const DbAnimation&) = delete;

    void play(const std::string& name, int times = -1);
    void stop();
    bool isCompleted() const { return m_completed; }
    bool isPlaying() const { return m_playing; }
    void setTimeScale(float s) { m_timeScale = s; }
    float getTimeScale() const { return m_timeScale; }
    const std::vector<std::string>& names() const { return m_armature->animationNames; }
    bool has(const std::string& name) const;
    double duration(const std::string& name) const;
    const std::string& lastName() const { return m_lastName; }
    double time() const { return m_time; }
    int playTimes() const { return m_times; }

    void advance(float dt);          // the internal advance (entry rule applies)
    void advanceBy(float dt);        // an explicit advance (no entry rule)

private:
    const DbAnimationData* find(const std::string& name) const;

    std::shared_ptr<const SkeletonData> m_skeleton;
    const DbArmatureData* m_armature;
    const DbAnimationData* m_current = nullptr;
    std::string m_lastName;
    int m_times = 0;
    double m_time = 0;
    float m_timeScale = 1;
    bool m_playing = false;
    bool m_completed = false;
    uint64_t m_playFrame = 0;
    bool m_playInFrame = false;
    std::set<std::string> m_reported;
};

}  // namespace db
}  // namespace eng
