// One plant on the lawn (or the picture that follows the finger while a card is dragged). A kind
// (plant id 0-5) and a grade (1-10); its look is the figure "plant%02d_%02d" (id + 1, grade) under
// an empty holder node, with a status display under it (hit-point bar, grade badge and number) and
// the upgrade effect "shengji01" it plays over itself. The battle decides what a plant does; the
// object keeps the per-plant state the battle needs and the operations that change its look. Its
// full hit points are those of its id and grade in the plants' table (PlantTable).
//
// States (m_state): 1 standing, 2 attacking, 3 dead, 100 appearing. Leaving 2 drops the shots of
// the running volley still queued.
//
// Decisions of this file:
// - initAnimal() removes the previous upgrade effect before it builds the new one, so upgrades and
//   rebuilt card pictures never pile hidden effects up on the plant.
// - A missing figure, bar image, badge image or number image leaves that part out; hit points,
//   grade, states and the volley queue work the same.
#pragma once
#include <vector>

#include "plant/lawn/BasicObj.h"

namespace eng {
class Label;
namespace ui {
class LoadingBar;
}
}  // namespace eng

class PlantObj : public BasicObj {
public:
    enum STATE { STATE_STAND = 1, STATE_ATTACK = 2, STATE_DEAD = 3, STATE_APPEAR = 100 };

    static PlantObj* createPlant(int id, int grade);

    using BasicObj::initData;
    virtual void initData(int id, int grade);
    virtual int getPlantId() { return m_plantId; }
    virtual void setPlantId(int id) { m_plantId = id; }
    virtual bool getIsActivate() { return m_isActivate; }
    virtual void setIsActivate(bool on) { m_isActivate = on; }

    void initView() override;
    void setState(int state) override;
    void setCurrHp(int hp) override;

    void initAnimal();
    void setPlantGrade(int grade);
    int getPlantGrade() const { return m_plantGrade; }
    int getState() const { return m_state; }
    void upgrade();

    eng::Vec2 getSite() const { return m_site; }
    void setSite(eng::Vec2 site) { m_site = site; }

    // Parts of the look (null when missing), for the battle and for checks.
    eng::Node* getArmRoot() const { return m_armRoot; }
    eng::db::Display* getArmature() const { return m_armature; }
    eng::db::Display* getUpgradeEffect() const { return m_upgradeEffect; }
    eng::Node* getStatusNode() const { return m_statusNode; }
    eng::ui::LoadingBar* getHpBar() const { return m_hpBar; }
    eng::Sprite* getGradeBg() const { return m_gradeBg; }
    eng::Label* getGradeLabel() const { return m_gradeLabel; }
    int getGradeBadge() const { return m_gradeBadge; }   // picture number of the badge, 1-4

    float m_attackTime = 0;            // seconds until the next volley may start (the battle's clock)
    std::vector<float> m_shotTimes;    // delays of the queued shots of the running volley
    std::vector<int> m_shotIndexes;    // their shot numbers

protected:
    PlantObj() = default;
    ~PlantObj() override;

private:
    friend class BasicObj;

    int m_plantId = 0;
    bool m_isActivate = false;
    eng::Node* m_armRoot = nullptr;
    eng::db::Display* m_armature = nullptr;
    eng::db::Display* m_upgradeEffect = nullptr;
    int m_plantGrade = 1;
    int m_state = 0;
    eng::Vec2 m_site{0, 0};
    eng::Node* m_statusNode = nullptr;
    eng::ui::LoadingBar* m_hpBar = nullptr;
    eng::Sprite* m_gradeBg = nullptr;
    eng::Label* m_gradeLabel = nullptr;
    int m_gradeBadge = 1;
};
