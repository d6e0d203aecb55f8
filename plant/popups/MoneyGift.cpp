/*
 * Pays into the saved money and leaves the opener's label to the close listener.
 */
#include "plant/popups/MoneyGift.h"

#include "eng/ui/TextAtlas.h"
#include "plant/base/PlantNodes.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"

MoneyGift* MoneyGift::create() { return LayerBase::make<MoneyGift>(); }

MoneyGift::~MoneyGift() = default;

void MoneyGift::grant() { m_fileData->addMoney(kAmount); }

MoneyGift* MoneyGift::openGuarded(eng::Node* opener, eng::ui::TextAtlas* moneyLabel) {
    MoneyGift* gift = create();
    if (!gift || !opener) return nullptr;
    // Turned off only once the gift exists, because its close listener turns the guard on again.
    GameData::getInstance()->setIsCanClick(false);
    // The label is held as a plain pointer, so it must live until the popup closes.
    gift->setCloseListener([moneyLabel] {
        PlantNodes::setNumber(moneyLabel, FileData::getInstance()->getMoney());
        GameData::getInstance()->setIsCanClick(true);
    });
    opener->addChild(gift, 0);
    return gift;
}
