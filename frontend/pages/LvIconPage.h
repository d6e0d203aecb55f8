// One screen page of the level selection: ten level icons (LvIconNode) in two rows of five,
// levels m_index * 10 to m_index * 10 + 9 of one level type. The page is recycled as the strip
// moves: setIndex refills its icons, never creates them anew. Engine node, main thread.
#pragma once
#include "eng/Node.h"

namespace Y_Arcade {

class LvIconNode;
class UI_SelectLv;

class LvIconPage : public eng::Node {
public:
    static constexpr int kIconCnt = 10;
    ENG_CREATE(LvIconPage)

    void setOwner(UI_SelectLv* owner) { m_owner = owner; }
    UI_SelectLv* getOwner() const { return m_owner; }

    // Nothing when unchanged; the first call creates the ten icons. Every icon takes the type.
    void setType(int type);
    // Nothing when unchanged; icon i shows level index * 10 + i.
    void setIndex(int index);
    // lv < 0: every icon; otherwise the icons showing level lv.
    void refreshShow(int lv);

    int getType() const { return m_type; }
    int getIndex() const { return m_index; }
    LvIconNode* getIcon(int i) const { return (i >= 0 && i < kIconCnt) ? m_icons[i] : nullptr; }

private:
    UI_SelectLv* m_owner = nullptr;
    int m_type = -1;
    int m_index = -1;
    LvIconNode* m_icons[kIconCnt] = {};
};

}  // namespace Y_Arcade
