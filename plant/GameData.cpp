#include "plant/GameData.h"

#include "eng/Log.h"

GameData* GameData::getInstance() {
    // Never freed: the plant game's data lives as long as the process.
    static GameData* s_instance = new GameData();
    return s_instance;
}

void GameData::loadData() {
    m_loaded = true;
    eng::log("GameData::loadData defaults");
}
