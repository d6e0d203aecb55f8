#include "plant/popups/MoneyGift.h"

#include "plant/data/FileData.h"

MoneyGift* MoneyGift::create() { return LayerBase::make<MoneyGift>(); }

MoneyGift::~MoneyGift() = default;

void MoneyGift::grant() { m_fileData->addMoney(kAmount); }
