/*
 * Lays out the purses and the pause button on a bar centred on the layer, then keeps the counters
 * up to date from FileData. attach must come before build, which already reads the purses.
 */
#include "plant/battle/TopBar.h"

#include "eng/ui/TextAtlas.h"
#include "eng/ui/Widget.h"
#include "plant/base/PlantNodes.h"
#include "plant/data/FileData.h"

void TopBar::build(eng::Node* bar, eng::Size layer, const TouchHandler& onTouch) {
    const float W = layer.width, H = layer.height;
    PlantNodes::slideIn(bar, {W / 2, H + 50}, {W / 2, H - 50});
    auto listen = [&onTouch](eng::ui::Widget* w) {
        if (w) w->setTouchListener(onTouch);
    };
    if (eng::Node* sunPanel = PlantNodes::child<eng::Node>(bar, 102)) {
        // Children are placed from the bar's centre, so subtracting W / 2 puts the panel at layer
        // x = 360.
        sunPanel->setPosition(eng::Vec2{360 - W / 2, 0});
        m_sunLabel = PlantNodes::child<eng::ui::TextAtlas>(sunPanel, 100);
        showSun();
        listen(PlantNodes::child<eng::ui::Widget>(sunPanel, 101));
        eng::Vec2 icon = sunPanel->getChildByTag(230) ? sunPanel->getChildByTag(230)->getPosition() : eng::Vec2{0, 0};
        // Uses the bar's resting place, not its position during the slide. On a 1280 by 720 layer,
        // an icon at (-40, 0) gives x = -40 - 280 + 640 = 320 and y = 670.
        m_sunTargetPos = eng::Vec2{icon.x + sunPanel->getPositionX() + W / 2, icon.y + sunPanel->getPositionY() + H - 50};
    }
    if (eng::Node* moneyPanel = PlantNodes::child<eng::Node>(bar, 103)) {
        moneyPanel->setPosition(eng::Vec2{650 - W / 2, 0});
        m_moneyLabel = PlantNodes::child<eng::ui::TextAtlas>(moneyPanel, 100);
        showMoney();
        listen(PlantNodes::child<eng::ui::Widget>(moneyPanel, 101));
    }
    if (auto* pause = PlantNodes::child<eng::ui::Widget>(bar, 221)) {
        pause->setPosition(eng::Vec2{W / 2 - 60, 0});
        listen(pause);
    }
}

void TopBar::followSun() {
    // Compares with the last value shown, so an unchanged purse costs no text update.
    if (m_fileData->getSunShine() != m_lastSun) showSun();
}

void TopBar::showSun() {
    m_lastSun = m_fileData->getSunShine();
    PlantNodes::setNumber(m_sunLabel, m_lastSun);
}

void TopBar::showMoney() { PlantNodes::setNumber(m_moneyLabel, m_fileData->getMoney()); }
