// One shot fired by a plant. Its kind is the firing plant's id (0-5) and picks the figure
// "plant%02d_zidan" (kind + 1); its grade is the plant's grade and picks the animation "run%d".
// It carries what the battle's hit test needs: the row it flies in, whether its flight has ended,
// the damage of the firing plant, and the zombies it has already hit (a piercing shot hits each
// zombie once). The hit list holds a reference to every entry, released when the shot goes.
//
// Decisions of this file:
// - addHit() is the one way into the hit list: it retains the object (null and repeats are
//   ignored), so the list always matches the releases the destructor makes.
// - Without its figure a shot is a plain node with the same data.
#pragma once
#include <vector>

#include "plant/lawn/BasicObj.h"

class BulletObj : public BasicObj {
public:
    static BulletObj* createBullet(int kind, int grade);

    virtual bool getIsToTarget() { return m_isToTarget; }
    virtual void setIsToTarget(bool on) { m_isToTarget = on; }
    virtual int getAttackPower() { return m_attackPower; }
    virtual void setAttackPower(int power) { m_attackPower = power; }

    void initData() override {}
    void initView() override;

    bool isAttacked(BasicObj* obj) const;
    void addHit(BasicObj* obj);
    const std::vector<BasicObj*>& getHitList() const { return m_hitList; }

    int getKind() const { return m_kind; }
    int getGrade() const { return m_grade; }
    eng::db::Display* getArmature() const { return m_armature; }

    int m_row = 0;   // lawn row 0-2, set by the battle

protected:
    BulletObj() = default;
    ~BulletObj() override;

private:
    friend class BasicObj;
    static constexpr int kPiercingKind = 5;
    static constexpr size_t kHitListReserve = 16;

    eng::db::Display* m_armature = nullptr;
    int m_kind = 0;
    int m_grade = 1;
    bool m_isToTarget = false;
    int m_attackPower = 0;
    std::vector<BasicObj*> m_hitList;
};
