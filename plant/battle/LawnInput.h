// The lawn's side of the battle's input: the requests the touch layer records in GameData, carried
// out once per unpaused frame (a card's plant built or upgraded on the cell under the finger, a
// lawn plant lifted, carried and dropped: moved, swapped, merged into a grade up or sent back, and
// the shovel's removal), with the map of taken cells and the plant being carried. Every change is
// saved at once; a merge that reaches a new grade is handed to the battle (its popup).
//
// Decisions of this file:
// - The drag steps only run with a lifted plant; a drag flag without one is dropped as stale.
// - A plant is lifted only while it lives and stands active on a taken cell.
#pragma once
#include <array>
#include <functional>

#include "eng/Types.h"

namespace eng {
class Node;
}
class CardBar;
class FileData;
class GameData;
class GameMusic;
class PlantObj;

class LawnInput {
public:
    using NewGrade = std::function<void(int id, int grade)>;

    // The lawn cell under a layer point (may lie off the lawn).
    static eng::Vec2 cellUnder(eng::Vec2 p);

    void attach(eng::Node* lawn, GameData* gameData, FileData* fileData, GameMusic* gameMusic, CardBar* cards,
                NewGrade onNewGrade);
    void reset();   // a new battle: every cell free, nothing carried

    void carryOut();   // the recorded requests of this frame, in order: follow, build, lift, carry or drop
    PlantObj* buildPlant(int column, int row, int id, int grade);
    void plantMove(PlantObj* plant, int column, int row);   // slides back to the cell, inactive meanwhile
    void removePlant(int column, int row);                  // only while the shovel's removal is asked

    bool isSiteTaken(int column, int row) const;
    PlantObj* getDragPlant() const { return m_dragPlant; }

private:
    void buildFromCard();
    void lift();
    void drop();
    void placeAt(PlantObj* plant, int column, int row);
    bool& taken(int column, int row) { return m_siteTaken[column * 3 + row]; }

    eng::Node* m_lawn = nullptr;   // the battle layer the plants are added to
    GameData* m_gameData = nullptr;
    FileData* m_fileData = nullptr;
    GameMusic* m_gameMusic = nullptr;
    CardBar* m_cards = nullptr;
    NewGrade m_onNewGrade;
    std::array<bool, 27> m_siteTaken{};
    PlantObj* m_dragPlant = nullptr;
};
