// The plant-defence game's persistent state and the owner of its save file "plant.sav" in the
// writable folder: sound switches, levels, the two purses (money and sun), the plants' grades, the
// 9 x 3 lawn, the skill charges, the ten home flowers with their production, the production boost
// and the bonus game's tutorial step. A plain process-wide singleton, created with the defaults on
// first use, filled from the file once while the app loads and written back whole by every setter
// that changes something. It also runs the flowers' production clock (updateFlowers, called every
// frame by the running plant scene).
//
// File "plant.sav" (G_File encoding, version 2, 427 bytes; version 1 is 423 bytes without the last
// field): version, music, effects, passLevel, currLevel, money, sun, isFirstPlay, isFirstUnlock,
// 6 x (grade, gradeUnlocked), 9 columns x 3 rows x (plantId, plantLevel), 2 skill counts,
// 10 x (flower type, value, time), boost seconds, then the tutorial step when the version is > 1.
//
// Decisions of this file:
// - A file with bytes left over or cut short gives all defaults and is left on disk as it is.
// - A good file is checked after reading: a lawn cell with an id outside 0-5 or a grade outside
//   1-10 becomes empty; grades are clamped to 1-10; passLevel >= 0, currLevel >= 1; skill counts
//   and flower values >= 0; flower kinds outside 0-2 become 0 (locked); the boost is clamped to
//   0-120 s and flower times to >= 0, a value that is not a number becoming 0. The format is the
//   same, so such a file is only corrected in memory until the next save.
// - store() writes through G_File::writeReplacing, so a kill mid-write keeps the previous file;
//   an unwritable file leaves the change in memory only, with nothing reported.
// - addMoney and addSunShine saturate at the int limits, so a huge purse from a damaged file never
//   wraps around when something is credited or spent.
// - Indexes outside the documented ranges (plant 0-5, column 0-8, row 0-2, slot 0-9) are ignored
//   by the setters and read as 0 (or -1 for the lawn) by the getters.
#pragma once

class FileData {
public:
    static constexpr int kVersion = 2;
    static constexpr int kPlantCnt = 6;
    static constexpr int kColumns = 9;
    static constexpr int kRows = 3;
    static constexpr int kSkillCnt = 2;
    static constexpr int kFlowerCnt = 10;
    static constexpr int kMaxGrade = 10;
    static constexpr float kFlowerX2Full = 120.0f;
    static constexpr float kStorePeriod = 5.0f;
    static constexpr const char* kFileName = "plant.sav";

    static FileData* getInstance();

    void read();
    void store();
    void resetDefaults();   // every member back to its default (no file access)

    // Setters that store at once.
    void setIsOpenMusic(bool on);
    void setIsOpenMusicEffect(bool on);
    void setPassLevel(int level);
    void setCurrLevel(int level);
    void setMoney(int money);
    void setSunShine(int sun);
    void addMoney(int delta);      // saturating sum, stored
    void addSunShine(int delta);   // saturating sum, stored
    void setPlantGrade(int id, int grade);
    bool setPlantGradeUnlocked(int id, int grade);
    void setSkillCount(int index, int count);
    void setMapPlant(int column, int row, int id, int grade);
    void setFlowerType(int slot, int kind);

    // Setters with a save flag.
    void setFlowerVal(int slot, int value, bool save);
    void setFlower_x2_full(bool save);
    void setTipStep_hitZomb(int step, bool save);

    bool getIsOpenMusic() const { return m_isOpenMusic; }
    bool getIsOpenMusicEffect() const { return m_isOpenMusicEffect; }
    int getPassLevel() const { return m_passLevel; }
    int getCurrLeve() const { return m_currLevel; }
    int getMoney() const { return m_money; }
    int getSunShine() const { return m_sunShine; }
    int getPlantGrade(int id) const;
    int getPlantGradeUnlocked(int id) const;
    int getSkillCount(int index) const;
    int getMapPlantId(int column, int row) const;
    int getMapPlantLevel(int column, int row) const;
    int getFlowerValMax(int slot) const;
    int getFlowerValSpace(int slot) const;
    float getFlowerTimeSpace(int slot) const;
    float getFlower_x2_rate() const { return m_flower_x2 / kFlowerX2Full; }

    void updateFlowers(float dt);

    bool m_isOpenMusic;
    bool m_isOpenMusicEffect;
    int m_passLevel;
    int m_currLevel;
    int m_money;
    int m_sunShine;
    int m_isFirstPlay;
    bool m_isFirstUnlock;
    int m_plantGrade[kPlantCnt];
    int m_plantGradeUnlocked[kPlantCnt];
    int m_skillCount[kSkillCnt];
    int m_mapPlantId[kColumns][kRows];
    int m_mapPlantLevel[kColumns][kRows];
    int m_flowerType[kFlowerCnt];
    int m_flowerVal[kFlowerCnt];
    float m_flowerTime[kFlowerCnt];
    float m_flower_x2;
    float m_storeTimer;
    int m_tipStep_hitZomb;

private:
    FileData();
    FileData(const FileData&) = delete;
    FileData& operator=(const FileData&) = delete;

    void validate();
    static bool isPlant(int id) { return id >= 0 && id < kPlantCnt; }
    static bool isCell(int column, int row) { return column >= 0 && column < kColumns && row >= 0 && row < kRows; }
    static bool isSlot(int slot) { return slot >= 0 && slot < kFlowerCnt; }
};
