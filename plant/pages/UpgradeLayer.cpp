/*
 * Runs the shop on the money, grades and skill counts in m_fileData, and asks m_gameData for
 * prices, bonuses and top grades. initView() gathers each row's widgets into m_rows, and
 * setPlant() paints one row for a given grade. upgrade() takes the money, saves the new grade and
 * repaints through the same setPlant(). clickEvent() identifies row buttons by their own tag
 * together with the parent row's tag, because button tags repeat from row to row.
 */
#include "plant/pages/UpgradeLayer.h"

#include <algorithm>

#include "eng/SceneFile.h"
#include "eng/db/Display.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Text.h"
#include "eng/ui/TextAtlas.h"
#include "eng/ui/Widget.h"
#include "framework/G_ScreenRoles.h"
#include "framework/G_Tools.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GameRun.h"
#include "plant/base/PlantNodes.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/lawn/BasicObj.h"
#include "plant/popups/MoneyGift.h"
#include "plant/popups/NewPlantLayer.h"

using Y_Arcade::G_GameRun;
using Y_Arcade::G_Tools;
using Y_Arcade::SMS_Charge;

namespace {
constexpr int kBoardTag = 103;
// The two row tags are bases: skill rows are 131 and 132, plant rows 141 to 146. clickEvent()
// subtracts the base to get the index back, so these values must match the scene file and the
// ranges must not overlap.
constexpr int kSkillRowTag = 131;
constexpr int kPlantRowTag = 141;
constexpr int kUpgradeBtnTag = 108;
constexpr int kPopupZ = 1000;
}  // namespace

UpgradeLayer* UpgradeLayer::create() { return LayerBase::make<UpgradeLayer>(); }

UpgradeLayer::~UpgradeLayer() = default;

// The sixth plant (index 5) changes its picture one grade earlier than the others: at grade 6 it
// gives 2, while plant 0 still gives 1 and changes at 7.
int UpgradeLayer::nameImageNumber(int plant, int grade) { return grade >= (plant == 5 ? 6 : 7) ? 2 : 1; }

void UpgradeLayer::initView() {
    const float W = m_layerSize.width, H = m_layerSize.height;
    if (!addScene("Shengji.csb")) return;
    auto listen = [this](eng::ui::Widget* b) {
        if (b) b->setClickListener([this](eng::Ref* s) { clickEvent(s); });
        return b;
    };
    if (eng::Node* bg = m_rootNode->getChildByTag(100)) bg->setPosition(eng::Vec2{W / 2, H / 2});
    if (eng::Node* plate = m_rootNode->getChildByTag(101)) {
        plate->setPosition(eng::Vec2{150, H - 40});
        m_moneyLabel = PlantNodes::child<eng::ui::TextAtlas>(plate, 100);
        m_moneyGiftBtn = listen(PlantNodes::child<eng::ui::Widget>(plate, 101));
    }
    if ((m_backBtn = listen(PlantNodes::child<eng::ui::Widget>(m_rootNode, 102)))) m_backBtn->setPosition(eng::Vec2{W - 60, H - 60});
    // Comes after the plate lookup, which sets the label it writes to.
    showMoney();
    eng::Node* board = m_rootNode->getChildByTag(kBoardTag);
    if (board) board->setPosition(eng::Vec2{W / 2, H / 2});
    for (int k = 0; k < kSkillCnt; ++k) {
        eng::Node* row = PlantNodes::child<eng::Node>(board, kSkillRowTag + k);
        m_skillTexts[k] = PlantNodes::child<eng::ui::Text>(row, 100);
        m_skillButtons[k] = listen(PlantNodes::child<eng::ui::Widget>(row, 101));
        PlantNodes::setNumber(m_skillTexts[k], m_fileData->getSkillCount(k));
    }
    for (int i = 0; i < kPlantCnt; ++i) {
        eng::Node* row = PlantNodes::child<eng::Node>(board, kPlantRowTag + i);
        PlantRow& r = m_rows[i];
        r.name = PlantNodes::child<eng::ui::ImageView>(row, 101);
        r.price = PlantNodes::child<eng::ui::TextAtlas>(row, 102);
        r.bar = PlantNodes::child<eng::ui::LoadingBar>(row, 103);
        r.holder = PlantNodes::child<eng::Node>(row, 104);
        r.bonus = PlantNodes::child<eng::ui::Text>(row, 106);
        r.grade = PlantNodes::child<eng::ui::Text>(row, 107);
        r.button = listen(PlantNodes::child<eng::ui::Widget>(row, kUpgradeBtnTag));
        setPlant(i, m_fileData->getPlantGrade(i));
    }
    scheduleUpdate();
}

void UpgradeLayer::showMoney() { PlantNodes::setNumber(m_moneyLabel, m_fileData->getMoney()); }

// Paints the row only and saves nothing; callers pass the grade that is already stored. Widgets
// that were not found are skipped.
void UpgradeLayer::setPlant(int plant, int grade) {
    if (plant < 0 || plant >= kPlantCnt) return;
    PlantRow& r = m_rows[plant];
    const int top = m_gameData->getPlantMaxGrade(plant);
    if (r.button) r.button->setVisible(grade < top);
    if (r.grade) r.grade->setString(G_Tools::makeStr("LV%d", grade));
    // Ten percent for each grade: grade 7 fills 70, and grade 10 fills the bar.
    if (r.bar) r.bar->setPercent(grade * 10.0f);
    PlantNodes::setNumber(r.price, m_gameData->getPlantUpgradePrice(plant, grade));
    if (r.bonus) r.bonus->setString(G_Tools::makeStr("+%d%%", m_gameData->getPlantAddition(plant, grade)));
    if (r.holder) {
        // The row is painted again after each upgrade, so the old figure must go or the figures
        // would pile up.
        r.holder->removeAllChildren();
        // Figure names count plants from 1: plant 0 at grade 3 is plant01_03. A grade above the
        // top one uses the top grade's figure.
        const std::string figure = G_Tools::makeStr("plant%02d_%02d", plant + 1, std::min(grade, top));
        if (eng::db::Display* d = BasicObj::buildFigure(figure, "stand01", 0)) r.holder->addChild(d);
    }
    if (r.name) r.name->loadTexture(G_Tools::makeStr("imgs/zi%d_%d.png", plant + 1, nameImageNumber(plant, grade)));
}

void UpgradeLayer::update(float dt) { G_GameRun::getShared()->updateTimer(dt); }

void UpgradeLayer::clickEvent(eng::Ref* sender) {
    auto* w = dynamic_cast<eng::ui::Widget*>(sender);
    if (!w || !m_gameData->getIsCanClick() || SMS_Charge::sms_isDoing) return;
    const int tag = w->getTag();
    // A widget without a parent gets -1; as a plant row that becomes -1 - 141 = -142, which the
    // range check in upgrade() turns away.
    const int parentTag = w->getParent() ? w->getParent()->getTag() : -1;
    if (tag == kUpgradeBtnTag) {
        upgrade(parentTag - kPlantRowTag);
    } else if (w == m_backBtn) {
        Y_Arcade::G_ScreenRoles::fadeTo(Y_Arcade::G_ScreenRoles::SCENE_PLANT_HOME);
    } else if (w == m_moneyGiftBtn) {
        showMoneyGift();
    } else if (tag == 101 && (parentTag == kSkillRowTag || parentTag == kSkillRowTag + 1)) {
        // Tag 101 alone would not do, since the coin gift button carries it too; the parent tag
        // 131 or 132 gives skill 0 or 1.
        const int index = parentTag - kSkillRowTag;
        // The count is read when the callback runs, not at the tap, so a change made in between is
        // kept. index is captured by value because this call has returned by then.
        askAd([this, index] {
            m_fileData->setSkillCount(index, m_fileData->getSkillCount(index) + 1);
            PlantNodes::setNumber(m_skillTexts[index], m_fileData->getSkillCount(index));
        });
    }
}

void UpgradeLayer::upgrade(int plant) {
    if (plant < 0 || plant >= kPlantCnt) return;
    const int g = m_fileData->getPlantGrade(plant);
    if (g >= m_gameData->getPlantMaxGrade(plant)) return;   // the button is hidden at the top grade
    const int price = m_gameData->getPlantUpgradePrice(plant, g);
    // Having exactly the price is enough: at a price of 150, 150 money buys and leaves 0, while
    // 149 opens the coin gift and changes nothing.
    if (m_fileData->getMoney() < price) return showMoneyGift();
    m_fileData->setMoney(m_fileData->getMoney() - price);
    showMoney();
    m_fileData->setPlantGrade(plant, g + 1);
    setPlant(plant, g + 1);
    // The result of recording the grade decides on the popup, so a grade already recorded does not
    // show it again.
    if (m_fileData->setPlantGradeUnlocked(plant, g + 1)) {
        if (NewPlantLayer* popup = NewPlantLayer::create()) {
            addChild(popup, kPopupZ);
            // The money and the row are up to date by now, so no close callback is needed.
            popup->setUnlockedPlant(plant, g + 1, nullptr);
        }
    }
}

void UpgradeLayer::showMoneyGift() { MoneyGift::openGuarded(this, m_moneyLabel); }
