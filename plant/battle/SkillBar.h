// The battle's skill bar: the frenzy and bomb buttons with their charge counts (an ad icon when
// none is left) and the shovel, sliding in from below. It keeps the counts shown in step with the
// save; the battle layer handles the taps and runs the skills themselves.
#pragma once
#include <array>
#include <functional>

namespace eng {
class Node;
class Ref;
namespace ui {
class TextAtlas;
class Widget;
enum class TouchPhase;
}  // namespace ui
}  // namespace eng
class FileData;

class SkillBar {
public:
    static constexpr int kSkillCnt = 2;
    using TouchHandler = std::function<void(eng::Ref*, eng::ui::TouchPhase)>;

    void attach(FileData* fileData) { m_fileData = fileData; }
    // The scene file's bar (tag 103 of the battle's root), right of the middle of a layer w wide.
    void build(eng::Node* bar, float layerWidth, const TouchHandler& onTouch);

    // Spends one charge of skill k (saved and shown); false, with nothing spent, when none is left.
    bool spend(int k);
    void grantOne(int k);   // one charge after an earned ad

    eng::ui::TextAtlas* getLabel(int k) const { return m_label[k]; }

private:
    void show(int k, int count);

    FileData* m_fileData = nullptr;
    std::array<eng::ui::TextAtlas*, kSkillCnt> m_label{};
    std::array<eng::ui::Widget*, kSkillCnt> m_adIcon{};
};
