// The battle's card bar: six plant cards sliding in at the left, each with its grade, picture and
// build cost, a cool-down bar and a dark mask while the sun does not pay for it; the picked card
// and the half-seen picture of its plant that follows the finger. The bar only shows and counts:
// the battle layer hands it the taps, and the lawn input builds what the picked card pays for.
//
// Decisions of this file:
// - A card's grade is the saved grade capped at the plant's top grade.
// - The masks are the bar's own sprites beside the cards (the scene file has none).
#pragma once
#include <array>
#include <functional>

namespace eng {
class Node;
class Ref;
class Sprite;
namespace ui {
class Button;
class LoadingBar;
enum class TouchPhase;
}  // namespace ui
}  // namespace eng
class FileData;
class GameData;
class GameMusic;
class PlantObj;

class CardBar {
public:
    static constexpr int kCardCnt = 6;
    static constexpr float kCardCd = 5;
    using TouchHandler = std::function<void(eng::Ref*, eng::ui::TouchPhase)>;

    void attach(FileData* fileData, GameData* gameData, GameMusic* gameMusic);
    void reset();   // a new battle: the first card picked, no cool-down running
    // The cards of the scene file's bar (tag 101 of the battle's root), sliding in from the left.
    void build(eng::Node* bar, float layerHeight, const TouchHandler& onTouch);
    // The picture that follows the finger, hidden until a card is pressed; a child of the layer.
    void buildPicture(eng::Node* layer);

    void press(int i, eng::ui::TouchPhase type);   // picks card i and shows its plant's picture
    void pay(int grade);                           // the picked card's cost paid, its cool-down on
    void refresh(float dt);                        // cool-downs, touchability and masks

    int grade(int i) const;
    int picked() const { return m_index; }
    bool isShort(int i) const;   // the mask shows: the sun does not pay for card i
    float getCd(int i) const { return m_cd[i]; }
    eng::ui::Button* getButton(int i) const { return m_btn[i]; }
    eng::Sprite* getMask(int i) const { return m_mask[i]; }
    eng::ui::LoadingBar* getCdBar(int i) const { return m_cdBar[i]; }
    PlantObj* getPicture() const { return m_picture; }

private:
    FileData* m_fileData = nullptr;
    GameData* m_gameData = nullptr;
    GameMusic* m_gameMusic = nullptr;
    int m_index = 0;
    PlantObj* m_picture = nullptr;   // a child of the layer
    std::array<eng::ui::Button*, kCardCnt> m_btn{};
    std::array<eng::Sprite*, kCardCnt> m_mask{};
    std::array<eng::ui::LoadingBar*, kCardCnt> m_cdBar{};
    std::array<float, kCardCnt> m_cd{};
};
