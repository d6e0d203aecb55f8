// The reward-list chest ("ui26menu_boxScene.csb"): a caller empties and fills its list
// (clearRwdInfos, addRwdInfo(kind, id, count): kind 0 money, 1 item) and shows it with
// setIn(code, true) (the code is not read). The chest figure (ChestNode) reveals the list from its
// first entry, one reward per tap on the open button, and credits each reward as it is revealed;
// then the close button (and the next level, when the current mode has one) grows in, as in the
// level reward chest. No screen of the app opens it, and it makes no native-ad calls.
#pragma once
#include "frontend/popups/ChestPopup.h"

namespace Y_Arcade {

class ChestNode;

class Pop_Chest2 : public ChestPopup<Pop_Chest2> {
public:
    static constexpr const char* kSceneFile = "ui26menu_boxScene.csb";

    bool initShow();
    void doEnterStart() override;

    void clearRwdInfos();
    void addRwdInfo(int kind, int id, int count);

    ChestNode* getChestNode() const;
};

}  // namespace Y_Arcade
