// The plant-defence game's data singleton, as far as the app's loading needs it: created with its
// defaults on first use and never freed; loadData() is called once while the app loads.
//
// Decisions of this file:
// - For now loadData() keeps the defaults and logs one line; reading the plant game's own save
//   file and registering its figures belong to the plant game's data code.
#pragma once

class GameData {
public:
    static GameData* getInstance();

    void loadData();
    bool isLoaded() const { return m_loaded; }

private:
    GameData() = default;
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    bool m_loaded = false;
};
