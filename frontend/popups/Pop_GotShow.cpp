/*
 * Draws a reward from a packed code: the kind picks a show helper, which unpacks the payload with
 * shifts and masks into the widgets cached by initShow. resetShowButton runs at each entry; it
 * fills the group first, then shows that group and hides the others, so nothing drawn for an
 * earlier code stays visible. iconName is also used by the item page of Pop_Gift, which keeps both
 * popups on one icon table.
 */
#include "frontend/popups/Pop_GotShow.h"

#include <cstdio>
#include <string>

#include "eng/Sprite.h"
#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"
#include "framework/data/G_GC.h"
#include "framework/data/VipData.h"

namespace Y_Arcade {

namespace {
constexpr int kCloseTag = 300;
constexpr int kGlowTag = 100;
constexpr int kFirstGroupTag = 200;
constexpr int kFigureTag = 200;   // slot / currency armature inside its group
constexpr int kTextTag = 100;
constexpr float kSlotStep = 120.0f;

enum GROUP { GROUP_ITEMS = 0, GROUP_SKIN = 1, GROUP_MONEY = 2, GROUP_VIP = 3, GROUP_EVENT = 4 };
enum SKIN_FAMILY { FAMILY_SNAKE = 0, FAMILY_SWORD = 1, FAMILY_PAIR = 2, FAMILY_CAR = 3 };

// The panel group that shows a kind (gold and diamonds share one); -1: none.
int groupOfKind(unsigned kind) {
    // Indexed by kind. Kind 5, gold, folds into group 2 beside diamonds, which moves the bundles 6
    // and 7 down to groups 5 and 6. The length check sends kind 8 and above to -1, which matches
    // no group in resetShowButton.
    static const int kGroups[] = {0, 1, 2, 3, 4, 2, 5, 6};
    return kind < sizeof kGroups / sizeof kGroups[0] ? kGroups[kind] : -1;
}

void setCount(eng::ui::Text* text, const char* fmt, int v) {
    if (!text) return;
    char buf[32];
    std::snprintf(buf, sizeof buf, fmt, v);
    text->setString(buf);
}

// The figure of skin `index` of a family, or null (unknown family, missing resource).
eng::Node* makeSkinFigure(int family, int index) {
    switch (family) {
        case FAMILY_SNAKE: {
            const std::string name = G_Tools::makeStr("%s%d", "snake/skin_show_", index + 1);
            eng::Sprite* sprite = eng::Sprite::create("img/" + name + ".png");
            if (sprite) sprite->setScale(0.8f);
            return sprite;
        }
        case FAMILY_SWORD: {
            G_AniPlayer* hero = G_AniPlayer::create(G_Tools::makeStr("%s%02d", "fight_hero", index + 1),
                                                    G_AniPlayer::ANI_ARMATURE);
            if (hero) hero->setAction(0, true);
            return hero;
        }
        case FAMILY_PAIR: {
            G_AniPlayer* skin = G_AniPlayer::create("pair_skin", G_AniPlayer::ANI_ARMATURE);
            // Skins use the even action numbers: skin 3 plays action 6.
            if (skin) skin->setAction(index * 2, true);
            return skin;
        }
        case FAMILY_CAR: {
            G_AniPlayer* car = G_AniPlayer::create("car", G_AniPlayer::ANI_ARMATURE);
            if (car) {
                car->setScale(2.0f);
                car->setAction(car->getActionIndex("stand" + std::to_string(index)), true);
            }
            return car;
        }
        default:
            return nullptr;
    }
}

}  // namespace

const char* Pop_GotShow::iconName(int icon) {
    static const char* const kNames[kIconCnt] = {"18icon01", "19icon02", "20icon03", "21icon04", "22icon05",
                                                 "23icon06", "24icon07", "25icon08", "26icon09"};
    return (icon >= 0 && icon < kIconCnt) ? kNames[icon] : nullptr;
}

bool Pop_GotShow::initShow() {
    m_closeBtn = findAs<eng::ui::Button>(m_panel, {kCloseTag});
    bindButton(m_closeBtn, kFirstButtonTag, [this](int i) { doTouchAction_btn(i); });
    m_glow = findAs<eng::arm::Armature>(m_panel, {kGlowTag});
    for (int i = 0; i < kGroupCnt; ++i) m_groups[i] = findWidget(m_panel, {kFirstGroupTag + i});
    for (int i = 0; i < kSlotCnt; ++i) {
        m_slots[i] = findAs<eng::arm::Armature>(m_groups[GROUP_ITEMS], {kFigureTag + i});
        m_slotTexts[i] = findAs<eng::ui::Text>(m_slots[i], {kTextTag});
    }
    m_currency = findAs<eng::arm::Armature>(m_groups[GROUP_MONEY], {kFigureTag});
    m_currencyText = findAs<eng::ui::Text>(m_currency, {kTextTag});
    // The order must match what showVip writes to m_vipTexts: level under widget 100, gold under
    // 200, diamonds under 201, each in a child text 100.
    const int vipTags[3] = {100, 200, 201};
    for (int i = 0; i < 3; ++i) m_vipTexts[i] = findAs<eng::ui::Text>(m_groups[GROUP_VIP], {vipTags[i], kTextTag});
    for (int i = 0; i < 2; ++i) m_eventTexts[i] = findAs<eng::ui::Text>(m_groups[GROUP_EVENT], {200 + i, kTextTag});
    return true;
}

void Pop_GotShow::doEnterStart() {
    G_Screen::doEnterStart();
    resetShowButton();
}

void Pop_GotShow::resetShowButton() {
    if (m_glow) m_glow->animation()->play("guangyun01", -1, 0);
    const SHOW_CODE code = static_cast<SHOW_CODE>(m_showIndex);
    switch (kindOf(code)) {
        case KIND_ITEMS:
            showItems(code);
            break;
        case KIND_SKIN:
            showSkin(code);
            break;
        case KIND_DIAMOND:
            showMoney(code, true);
            break;
        case KIND_VIP:
            showVip(code);
            break;
        case KIND_EVENT:
            showEvent(code);
            break;
        case KIND_GOLD:
            showMoney(code, false);
            break;
        default:
            break;   // the bundles are drawn by the scene file; kinds above 7 draw nothing
    }
    const int shown = groupOfKind(kindOf(code));
    for (int i = 0; i < kGroupCnt; ++i) {
        if (m_groups[i]) m_groups[i]->setVisible(i == shown);
    }
    G_Music::getShared()->play_EF(MUSIC_EF_UI_REWARD, false);
}

void Pop_GotShow::showItems(SHOW_CODE code) {
    int n = 0;
    // The filled slots are counted before any is placed, because the start of a centred row
    // depends on its length.
    for (int i = 0; i < kSlotCnt; ++i) n += ((code >> (8 * i)) & 15u) > 0 ? 1 : 0;
    eng::Node* group = m_groups[GROUP_ITEMS];
    const eng::Size size = group ? group->getContentSize() : eng::Size{0, 0};
    // In a group 400 wide, three slots start at 200 - 120 = 80 and stand at 80, 200 and 320; two
    // stand at 140 and 260.
    float x = size.width / 2 - static_cast<float>(n - 1) * kSlotStep / 2;
    for (int i = 0; i < kSlotCnt; ++i) {
        const int count = static_cast<int>((code >> (8 * i)) & 15u);
        // Slot 1 of code 0x514131 is the byte 0x41: count 1, icon 4.
        const int icon = static_cast<int>((code >> (8 * i + 4)) & 15u);
        eng::arm::Armature* slot = m_slots[i];
        if (!slot) continue;
        slot->setVisible(count > 0);
        if (count == 0) continue;
        slot->setPosition(x, size.height / 2);
        // Moves on for shown slots alone, so an empty slot between two filled ones leaves no gap
        // in the row.
        x += kSlotStep;
        if (const char* name = iconName(icon)) slot->animation()->play(name, -1, 1);
        setCount(m_slotTexts[i], "x%d", count);
    }
}

void Pop_GotShow::showSkin(SHOW_CODE code) {
    eng::Node* group = m_groups[GROUP_SKIN];
    if (!group) return;
    // The old figure goes before the new one is built, so a failed load cannot leave the skin of
    // an earlier reward on screen.
    group->removeAllChildren();
    // Code 0x1000012 has family 0 and index 18, which makes the snake picture skin_show_19.png.
    const int family = static_cast<int>((code >> 16) & 255u);
    const int index = static_cast<int>(code & 65535u);
    eng::Node* figure = makeSkinFigure(family, index);
    if (!figure) return;
    const eng::Size size = group->getContentSize();
    figure->setPosition(size.width / 2, size.height / 2);
    group->addChild(figure);
}

void Pop_GotShow::showMoney(SHOW_CODE code, bool diamonds) {
    if (m_currency) m_currency->animation()->playByIndex(diamonds ? 1 : 0, -1, -1);
    // Code 0x200000A prints "x10": the top byte is the kind, and the payload below it is 10.
    setCount(m_currencyText, "x%d", static_cast<int>(payloadOf(code)));
}

void Pop_GotShow::showVip(SHOW_CODE code) {
    const int level = static_cast<int>(payloadOf(code));
    G_GC* gc = G_GC::getShared();
    int gold = 0, diamonds = 0;
    // Levels count from 1 and table rows from 0, so level 1 reads row 0 and level 0 has no row.
    // Outside the table both amounts keep their starting zeros.
    if (level >= 1 && level <= gc->getCnt(G_GC::CFG_VIP)) {
        const auto* row = static_cast<const VipData*>(gc->get(G_GC::CFG_VIP, level - 1));
        gold = row->dailyGold;
        diamonds = row->dailyDiamond;
    }
    setCount(m_vipTexts[0], "%d", level);
    setCount(m_vipTexts[1], "x%d", gold);
    setCount(m_vipTexts[2], "x%d", diamonds);
}

void Pop_GotShow::showEvent(SHOW_CODE code) {
    // Code 0x40503E8 gives 0x03E8 = 1000 for the first text and 0x05 = 5 for the second, whose
    // eight bits cannot hold more than 255.
    setCount(m_eventTexts[0], "x%d", static_cast<int>(code & 0xFFFFu));
    setCount(m_eventTexts[1], "x%d", static_cast<int>((code >> 16) & 255u));
}

void Pop_GotShow::doTouchAction_btn(int index) {
    // The index is an offset from kFirstButtonTag, not a tag, so the close tag is reduced by the
    // same base before the two are compared.
    if (index != kCloseTag - kFirstButtonTag) return;
    closeByButton();
    G_Music::getShared()->play_EF(MUSIC_EF_UI_CLAIM, false);
}

}  // namespace Y_Arcade
