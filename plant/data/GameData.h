// The plant-defence game's in-memory state and rule book: the flags through which the battle's
// touch layer talks to the battle layer, the pause and tap-guard flags of every plant screen, the
// lawn geometry (9 columns x 3 rows, origin (270, 70), cells 111.5 x 162, columns from the left,
// rows from the bottom), the three lists of live lawn objects, and every balance number of the game
// as fixed tables or formulas (the plants' rows come from PlantTable). Nothing of it is saved (the saved state is FileData). A process-wide
// singleton; the app's loading cover creates it and calls loadData() once, which reads the save
// file and hands every skeleton figure of the plant game to the shared DragonBones factory, which
// reads them when the first figure is built.
//
// Decisions of this file:
// - Level formulas are computed in 64 bits and then capped (zombie hit points) or clamped to the
//   int range, so a huge level from a damaged save never overflows.
// - A plant id, grade, shot index or zombie type outside its table reads as 0 (a point (0, 0)),
//   never outside the table.
// - The lists hold plain pointers; the battle retains what it puts in and releases what it takes
//   out (the lists do not own the objects).
#pragma once
#include <string>
#include <vector>

#include "eng/Types.h"
#include "plant/data/PlantTable.h"

class FileData;
class PlantObj;
class ZombiesObj;
class BulletObj;

class GameData {
public:
    static constexpr int kColumns = 9;
    static constexpr int kRows = 3;
    static constexpr int kPlantCnt = PlantTable::kPlantCnt;
    static constexpr int kMaxGrade = PlantTable::kMaxGrade;
    static constexpr int kShotCnt = 3;
    static constexpr int kZombieTypes = 6;

    static GameData* getInstance();

    static std::vector<PlantObj*> Plants;
    static std::vector<ZombiesObj*> Zombies;
    static std::vector<BulletObj*> Bullets;

    void loadData();
    void reset();

    // The skeleton figures loadData() loads, in load order: "animation/" + name + "_ske.json" and
    // "_tex.json" for each.
    static std::vector<std::string> figureNames();

    virtual bool getIsCanClick() { return m_isCanClick; }
    virtual void setIsCanClick(bool v) { m_isCanClick = v; }
    virtual bool getIsPause() { return m_isPause; }
    virtual void setIsPause(bool v) { m_isPause = v; }
    virtual bool getIsChoosePlant() { return m_isChoosePlant; }
    virtual void setIsChoosePlant(bool v) { m_isChoosePlant = v; }
    virtual eng::Vec2 getPlantMovePos() { return m_plantMovePos; }
    virtual void setPlantMovePos(eng::Vec2 v) { m_plantMovePos = v; }
    virtual bool getIsChooseRemove() { return m_isChooseRemove; }
    virtual void setIsChooseRemove(bool v) { m_isChooseRemove = v; }
    virtual bool getIsRemovePlant() { return m_isRemovePlant; }
    virtual void setIsRemovePlant(bool v) { m_isRemovePlant = v; }
    virtual eng::Vec2 getAxisPos() { return m_axisPos; }
    virtual void setAxisPos(eng::Vec2 v) { m_axisPos = v; }
    virtual eng::Vec2 getRemoveSite() { return m_removeSite; }
    virtual void setRemoveSite(eng::Vec2 v) { m_removeSite = v; }
    virtual bool getIsBuildPlant() { return m_isBuildPlant; }
    virtual void setIsBuildPlant(bool v) { m_isBuildPlant = v; }
    virtual int getCurrLevel() { return m_currLevel; }
    virtual void setCurrLevel(int v) { m_currLevel = v; }
    virtual bool getIsCheckDrag() { return m_isCheckDrag; }
    virtual void setIsCheckDrag(bool v) { m_isCheckDrag = v; }
    virtual bool getIsDragPlant() { return m_isDragPlant; }
    virtual void setIsDragPlant(bool v) { m_isDragPlant = v; }
    virtual eng::Vec2 getDragPlantSite() { return m_dragPlantSite; }
    virtual void setDragPlantSite(eng::Vec2 v) { m_dragPlantSite = v; }
    virtual eng::Vec2 getDragPlantPos() { return m_dragPlantPos; }
    virtual void setDragPlantPos(eng::Vec2 v) { m_dragPlantPos = v; }
    virtual int getAttackRate() { return m_attackRate; }
    virtual void setAttackRate(int v) { m_attackRate = v; }
    virtual int getGameMode() { return m_gameMode; }
    virtual void setGameMode(int v) { m_gameMode = v; }

    // Lawn geometry.
    eng::Vec2 getOriginPos() const { return m_originPos; }
    eng::Size getBlockSize() const { return m_blockSize; }
    bool isInMap(int column, int row) const;
    eng::Vec2 convertPosition(int column, int row) const;
    PlantObj* getPlant(int column, int row) const;

    // Balance.
    int getPlantMaxGrade(int id) const { return kMaxGrade; }
    int getPlantBuildCost(int id, int grade) const;
    int getPlantHp(int id, int grade) const;
    int getPlantAttackPower(int id, int grade) const;
    int getBulletNum(int id, int grade) const;
    float getBulletTime(int id, int grade, int shot) const;
    eng::Vec2 getBulletPos(int id, int grade, int shot) const;
    int getPlantUpgradePrice(int id, int grade) const;
    int getPlantAddition(int id, int grade) const;
    float getZombiesAttackRange(int type) const;
    int getZombiesAttackPower(int type) const;
    float getZombiesMoveSpeed(int type) const;
    int getZombiesHp(int type, int level) const;
    int getPassMoney(int level) const;

    bool m_isShowMiniGame = false;

private:
    GameData() = default;
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    bool m_isCanClick = true;
    bool m_isPause = false;
    bool m_isChoosePlant = false;
    eng::Vec2 m_plantMovePos{0, 0};
    bool m_isChooseRemove = false;
    bool m_isRemovePlant = false;
    eng::Vec2 m_axisPos{0, 0};
    eng::Vec2 m_removeSite{0, 0};
    bool m_isBuildPlant = false;
    int m_currLevel = 1;
    bool m_isCheckDrag = false;
    bool m_isDragPlant = false;
    eng::Vec2 m_dragPlantSite{0, 0};
    eng::Vec2 m_dragPlantPos{0, 0};
    int m_attackRate = 1;
    int m_gameMode = 2;
    eng::Vec2 m_originPos{270, 70};
    eng::Size m_blockSize{111.5f, 162};
};
