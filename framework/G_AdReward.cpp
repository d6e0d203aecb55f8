/*
 * Turns answers from the Java layer into rewards. An ad answer is matched against the pending
 * request, either the game-run one or the direct one, then paid, recorded and passed to the
 * callback. The social answers pay their one-off rewards straight into the base record and show
 * them through the reward door. The pending state lives in SMS_Charge and G_GameRun, so the order
 * in which it is read and cleared matters.
 */
#include "framework/G_AdReward.h"

#include <functional>
#include <utility>

#include "framework/G_Doors.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDEvent.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GDSnake.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/G_ShowCode.h"

namespace Y_Arcade {

void G_AdReward::grant(int type, int value) {
    G_GD* gd = G_GD::getShared();
    G_GDBase* base = gd->getBase();
    switch (type) {
        case ADS_GOLD: base->addMoney(G_GDBase::MONEY_GOLD, kGoldGrant, true); break;
        case ADS_DIAMOND: base->addMoney(G_GDBase::MONEY_DIAMOND, kDiamondGrant, true); break;
        case ADS_ITEM: base->addItem(value, kItemGrant, true); break;
        case ADS_ITEMS_SNAKE:
        case ADS_ITEMS_FRUIT:
        case ADS_ITEMS_PAIR: {
            // Each pack is three items in a row: the snake pack gives 0, 1 and 2, and an id one
            // higher gives 3, 4 and 5.
            const int first = (type - ADS_ITEMS_SNAKE) * 3;
            base->addItem(first, 1, false);
            base->addItem(first + 1, 1, false);
            base->addItem(first + 2, 1, true);
            break;
        }
        case ADS_MODE_UNLOCK: gd->getMode()->setUnlock(value); break;
        case ADS_SNAKE_LV: gd->getSnake()->addLv(0); break;
        default: break;   // revive, skin, chest, hint: the requesting screen grants them
    }
}

void G_AdReward::onAdResult(int result) {
    // Read before the two fields are cleared below; 0 when nothing waits, which no direct answer
    // can equal.
    const int waiting = SMS_Charge::sms_isDoing ? SMS_Charge::m_rwdAdType : 0;   // the request this answers
    // Cleared before the callback runs, so a request started inside it keeps its own values.
    SMS_Charge::sms_isDoing = 0;
    SMS_Charge::m_rwdAdType = 0;
    G_GameRun* run = G_GameRun::getShared();
    bool earned = false;
    if (result >= ADS_REVIVE && result <= ADS_DIFF_HINT) {
        // Only the answer to the waiting request, with that request's id, pays.
        if (run->m_buyState == 1 && result == run->m_buyType) {
            grant(result, run->m_buyValue);
            run->setBuySucc();
            earned = true;
        } else if (run->m_buyState == 1) {
            // An answer for another id cancels the request: waiting for 5 and getting 7 sets the
            // state to 0, pays nothing and tells the callback 0.
            run->m_buyState = 0;
        }
    } else {
        if (run->m_buyState == 1) run->m_buyState = 0;
        // A direct answer pays only for the direct request that waits for it, and only once.
        earned = result >= ADS_LUCKY && result == waiting;
    }
    if (earned) {
        G_GD* gd = G_GD::getShared();
        gd->getBase()->addVipProg(1);
        gd->getEvent()->addValue(EVENT_REWARD_AD, 1, true);
        run->m_rwdGot = true;
    }
    if (SMS_Charge::m_rwdAdCB) {
        // Taken out first: the callback may start the next request, which stores its own.
        std::function<void(int)> cb = std::move(SMS_Charge::m_rwdAdCB);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly;
        // otherwise the next answer might call it again.
        SMS_Charge::m_rwdAdCB = nullptr;
        cb(earned ? 1 : 0);
    }
}

void G_AdReward::showGot(int showCode) {
    // Calling an empty std::function throws, so an unfilled door is tested for and skipped.
    if (const auto& show = G_Doors::get().showRewardCode) show(showCode);
}

void G_AdReward::onConnectFBResult(int result) {
    if (result != 1) return;
    G_GameRun::getShared()->m_fbConnected = true;
    G_GDBase* base = G_GD::getShared()->getBase();
    // The first-connect test must come before addFBConnected() records this connection.
    if (base->m_fbCount == 0) {
        base->addMoney(G_GDBase::MONEY_GOLD, kFirstConnectGold, false);
        showGot(static_cast<int>(G_ShowCode::makeCode(G_ShowCode::KIND_GOLD, kFirstConnectGold)));
    }
    base->addFBConnected(true);
}

void G_AdReward::onDisconnectFBResult(int result) {
    if (result == 1) G_GameRun::getShared()->m_fbConnected = false;
}

void G_AdReward::onSharedFBResult(int result) {
    if (result != 1) return;
    G_GDBase* base = G_GD::getShared()->getBase();
    // A share already recorded ends here, so a repeated answer neither pays nor shows the diamonds
    // again.
    if (base->isFBShared()) return;
    base->setFBShared(false);
    base->addMoney(G_GDBase::MONEY_DIAMOND, kShareDiamonds, true);
    showGot(static_cast<int>(G_ShowCode::makeCode(G_ShowCode::KIND_DIAMOND, kShareDiamonds)));
}

}  // namespace Y_Arcade
