// Named sprite frames, each holding one reference. add() replaces a frame of the same name;
// removeUnused() drops the frames only the cache still holds. Cleared at teardown and reset.
#pragma once
#include <string>

#include "eng/RefMap.h"
#include "eng/SpriteFrame.h"

namespace eng {

class SpriteFrameCache {
public:
    static SpriteFrameCache* shared();

    void add(const std::string& name, SpriteFrame* frame);
    SpriteFrame* find(const std::string& name) const { return m_frames.at(name); }
    void remove(const std::string& name) { m_frames.erase(name); }
    void removeUnused();
    void clear() { m_frames.clear(); }
    size_t count() const { return m_frames.size(); }

private:
    SpriteFrameCache() = default;
    RefMap<std::string, SpriteFrame> m_frames;
};

}  // namespace eng
