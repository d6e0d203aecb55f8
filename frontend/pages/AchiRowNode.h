// What both achievement rows share (the full row of the achievements page, AchiPanel, and the
// compact row of the pre-game page and the completion banner, AchiPanel2): the achievement shown,
// its icon, title, description and reward texts, and its state in the player's record.
//
// setIndex(id) keeps the id and its row's group, loads the icon "img/achi/<icon>.png", writes the
// title, the description and the reward ("%d"), then refreshes the row's own look. A row's state
// changes only when it is refreshed.
#pragma once
#include "eng/Node.h"

namespace eng::ui {
class ImageView;
class Text;
}  // namespace eng::ui

namespace Y_Arcade {

class AchiRowNode : public eng::Node {
public:
    enum ROW_STATE { ROW_RUNNING = 0, ROW_CLAIMABLE = 1, ROW_CLAIMED = 2 };

    void setIndex(int id);
    virtual void refreshShow() = 0;

    int getIndex() const { return m_index; }
    int getGroup() const { return m_group; }
    eng::ui::ImageView* getIcon() const { return m_icon; }
    eng::ui::Text* getTitle() const { return m_title; }
    eng::ui::Text* getDesc() const { return m_desc; }
    eng::ui::Text* getReward() const { return m_reward; }

    // The bar picture of a state: "img/achi/ach_bar<0 running | 1 claimable | 2 claimed>.png".
    static const char* barImage(int state);

protected:
    AchiRowNode() = default;

    int rowState() const;      // of m_index in the achievement record
    float rowProgress() const; // counter / target
    // Takes the icon (101), title (102), description (105) and reward (108) under the row widget;
    // a missing one is logged with the scene file's name.
    void findTexts(eng::Node* row, const char* file);

    int m_index = 0;
    int m_group = 0;
    eng::ui::ImageView* m_icon = nullptr;
    eng::ui::Text* m_title = nullptr;
    eng::ui::Text* m_desc = nullptr;
    eng::ui::Text* m_reward = nullptr;
};

}  // namespace Y_Arcade
