// The reward display: every kind of show code draws its group with its pictures and texts, the
// skin figures of the four families, the codes that draw nothing, the glow and the sounds, and
// the close button.
#include "frontend/popups/Pop_GotShow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/Files.h"
#include "eng/Sprite.h"
#include "eng/Texture.h"
#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/G_AniPlayer.h"
#include "frontend/popups/PopupTestEnv.h"
#include "testing/ImageFiles.h"
#include "testing/TempDir.h"

using namespace Y_Arcade;

namespace {

std::string textOf(eng::ui::Text* t) { return t ? t->getString() : "<none>"; }

}  // namespace

// Fixture for a popup that is one shared instance: what one code draws is still there when the
// next is shown, and the tables below rely on that to check that old figures and slots go away.
class GotShowTest : public fronttest::FrontEnv {
protected:
    // Takes a showing popup out first, so each call is a fresh entry with its own drawing. No
    // frames are stepped here, so the tests read what setIn has built by the time it returns.
    Pop_GotShow* show(int code) {
        Pop_GotShow* pop = Pop_GotShow::getShared();
        EXPECT_NE(pop, nullptr);
        if (pop->isShowing()) pop->setOut(false);
        pop->setIn(code, false);
        return pop;
    }
    // Index of the shown group (200 + i), -1 for none; -2 when more than one shows.
    static int shownGroup(Pop_GotShow* pop) {
        int shown = -1;
        for (int i = 0; i < Pop_GotShow::kGroupCnt; ++i) {
            if (!pop->getGroup(i)->isVisible()) continue;
            // The first visible group stores its index, and a further one turns the result into
            // -2, where it stays. With groups 0 and 2 visible the value goes -1, 0, -2, so two
            // groups drawn over each other can't pass for one.
            shown = shown == -1 ? i : -2;
        }
        return shown;
    }
};

// An item code has a zero top byte and one byte per slot, the lowest byte being slot 0. The high
// four bits pick the item and the low four give the count: in 0x00514131 slot 0 reads 0x31, item
// 3, icon "21icon04", "x1". A zero byte hides its slot.
TEST_F(GotShowTest, ItemCodesShowTheirIconsAndCountsCentredOnOneRow) {
    struct Slot {
        bool shown;
        float x;   // relative to the group's middle
        const char* icon;
        const char* count;
    };
    struct Case {
        unsigned code;
        Slot slots[3];
    } cases[] = {
        {0x00514131, {{true, -120, "21icon04", "x1"}, {true, 0, "22icon05", "x1"}, {true, 120, "23icon06", "x1"}}},
        {0x00211101, {{true, -120, "18icon01", "x1"}, {true, 0, "19icon02", "x1"}, {true, 120, "20icon03", "x1"}}},
        {0x00000034, {{true, 0, "21icon04", "x4"}, {false, 0, "", ""}, {false, 0, "", ""}}},
        {0x00001500, {{false, 0, "", ""}, {true, 0, "19icon02", "x5"}, {false, 0, "", ""}}},   // middle byte, centred
        {0x008F0082, {{true, -60, "26icon09", "x2"}, {false, 0, "", ""}, {true, 60, "26icon09", "x15"}}},
        {0x00000000, {{false, 0, "", ""}, {false, 0, "", ""}, {false, 0, "", ""}}},   // an empty item group
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code);
        Pop_GotShow* pop = show(static_cast<int>(c.code));
        EXPECT_EQ(shownGroup(pop), 0);
        // Positions are expected from the middle of the group's own size. Shown slots stand 120
        // apart and hidden ones take no place: three sit at -120, 0 and 120, two at -60 and 60,
        // and a single one at 0 whichever byte it came from.
        const eng::Size group = pop->getGroup(0)->getContentSize();
        for (int i = 0; i < Pop_GotShow::kSlotCnt; ++i) {
            SCOPED_TRACE(i);
            eng::arm::Armature* slot = pop->getSlot(i);
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->isVisible(), c.slots[i].shown);
            // The x, icon and count of a hidden slot are only fillers in the table, so nothing but
            // its visibility is compared.
            if (!c.slots[i].shown) continue;
            EXPECT_FLOAT_EQ(slot->getPosition().x, group.width / 2 + c.slots[i].x);
            EXPECT_FLOAT_EQ(slot->getPosition().y, group.height / 2);
            EXPECT_EQ(slot->animation()->current(), c.slots[i].icon);
            EXPECT_EQ(textOf(pop->getSlotText(i)), c.slots[i].count);
        }
    }
}

// The top byte is the kind and the rest its data. Kinds 5 and 2 share group 2, with 0x1F4 giving
// 500 and 0x1E giving 30. The 80000 case is 0x13880, which needs more than 16 bits, so it catches
// an amount cut to a short.
TEST_F(GotShowTest, MoneyVipAndEventCodesWriteTheirTexts) {
    struct Case {
        unsigned code;
        int group;
        int currency;   // movement of the currency armature, -1 not checked
        std::vector<std::string> texts;
    } cases[] = {
        {0x050001F4, 2, 0, {"x500"}},      // 500 gold
        {0x0200001E, 2, 1, {"x30"}},       // 30 diamonds
        {0x05013880, 2, 0, {"x80000"}},
        {0x03000001, 3, -1, {"1", "x100", "x1"}},   // VIP level 1's daily reward
        {0x03000005, 3, -1, {"5", "x800", "x8"}},
        {0x03000009, 3, -1, {"9", "x0", "x0"}},     // outside the VIP table: no row read
        {0x04030064, 4, -1, {"x100", "x3"}},        // event: bits 0-15 and 16-23
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code);
        Pop_GotShow* pop = show(static_cast<int>(c.code));
        EXPECT_EQ(shownGroup(pop), c.group);
        std::vector<std::string> texts;
        if (c.group == 2) {
            // Gold and diamonds differ only in the armature's movement, 0 for gold and 1 for
            // diamonds, since the amount is written the same way for both.
            EXPECT_EQ(pop->getCurrency()->animation()->currentIndex(), c.currency);
            texts.push_back(textOf(pop->getCurrencyText()));
        } else if (c.group == 3) {
            for (int i = 0; i < 3; ++i) texts.push_back(textOf(pop->getVipText(i)));
        } else {
            for (int i = 0; i < 2; ++i) texts.push_back(textOf(pop->getEventText(i)));
        }
        // Comparing whole vectors checks the order as well: level first and then the two rewards
        // for VIP, low 16 bits before the next byte for events.
        EXPECT_EQ(texts, c.texts);
    }
}

// For kind 1, bits 16-23 choose the family and the low bits the skin. File numbers start at one,
// so snake skin 0x12, which is 18, uses skin_show_19 and sword skin 2 uses fight_hero03. Pair
// skins have two actions each, so skin 1 starts at action 2.
TEST_F(GotShowTest, SkinCodesShowTheFamilysFigure) {
    eng::testing::TempDir dir;
    ASSERT_TRUE(eng::testing::writePng(dir.file("img/snake/skin_show_19.png"), 200, 200));
    ASSERT_TRUE(eng::testing::writeFile(dir.file("ani/fight_hero03.ExportJson"),
                                        fronttest::armatureJson("fight_hero03", {"001stand", "002run", "003attack"})));
    ASSERT_TRUE(eng::testing::writeFile(dir.file("ani/pair_skin.ExportJson"),
                                        fronttest::armatureJson("pair_skin", {"p0", "p0s", "p1", "p1s"})));
    ASSERT_TRUE(eng::testing::writeFile(dir.file("ani/car.ExportJson"),
                                        fronttest::armatureJson("car", {"stand0", "stand1", "speed0", "stand4", "speed4"})));
    // The path has to be added before the first show below, which looks the figures up. The
    // directory object is local to the test, so it lives through all the cases.
    eng::Files::shared()->addSearchPath(dir.path());

    // The order matters: the empty cases come last, so the first of them follows the car figure
    // and proves that it was removed.
    struct Case {
        unsigned code;
        const char* figure;   // picture file or armature name; "" for an empty group
        int action;
        float scale;
    } cases[] = {
        {0x01000012, "img/snake/skin_show_19.png", -1, 0.8f},   // snake skin 18
        {0x01010002, "fight_hero03", 0, 1.0f},                   // sword skin 2
        {0x01020001, "pair_skin", 2, 1.0f},                      // pair skin 1: action 2
        {0x01030004, "car", 8, 2.0f},                            // car skin 4: "stand4", the shipped figure's ninth
        {0x01010009, "", 0, 0},                                  // sword skin 9: no figure in the tree
        {0x01040000, "", 0, 0},                                  // no such family
        {0x01000015, "", 0, 0},                                  // snake row 21: no picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code);
        Pop_GotShow* pop = show(static_cast<int>(c.code));
        EXPECT_EQ(shownGroup(pop), 1);
        eng::Node* group = pop->getGroup(1);
        if (std::string(c.figure).empty()) {
            EXPECT_EQ(group->getChildrenCount(), 0);   // the previous figure is gone too
            continue;
        }
        // Exactly one child means a new figure replaces the former one and is not stacked on it.
        ASSERT_EQ(group->getChildrenCount(), 1);
        eng::Node* figure = group->getChildren()[0];
        EXPECT_FLOAT_EQ(figure->getPosition().x, group->getContentSize().width / 2);
        EXPECT_FLOAT_EQ(figure->getPosition().y, group->getContentSize().height / 2);
        EXPECT_FLOAT_EQ(figure->getScale(), c.scale);
        // Snake skins are plain pictures and the other families are players. The path is searched
        // for the file name because a search directory may stand in front of it.
        if (auto* sprite = dynamic_cast<eng::Sprite*>(figure)) {
            ASSERT_NE(sprite->getTexture(), nullptr);
            EXPECT_NE(sprite->getTexture()->path().find(c.figure), std::string::npos);
        } else {
            auto* player = dynamic_cast<G_AniPlayer*>(figure);
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(player->getAniName(), c.figure);
            EXPECT_EQ(player->getCurActionIndex(), c.action);
            EXPECT_TRUE(player->isActionLoop());
        }
    }
}

// Kinds 6 and 7 map to groups 5 and 6, one lower than their number, because kinds 2 and 5 share a
// group.
TEST_F(GotShowTest, BundlesUnknownKindsAndNegativeCodes) {
    EXPECT_EQ(shownGroup(show(0x06000003)), 5);
    EXPECT_EQ(shownGroup(show(0x07000000)), 6);
    Pop_GotShow* pop = show(0x08000000);   // above 7: only the glow and the close button
    EXPECT_EQ(shownGroup(pop), -1);
    EXPECT_TRUE(pop->getGlow()->isVisible());
    // A code with the top bit set is negative: the previous code is drawn again.
    show(0x050001F4);
    // The gold code shown just before gives this call a known code to fall back on. The pointer
    // taken earlier still serves, as each show returns the same shared popup.
    show(static_cast<int>(0x80000001u));
    EXPECT_EQ(pop->getShowIndex(), 0x050001F4);
    EXPECT_EQ(shownGroup(pop), 2);
    EXPECT_EQ(textOf(pop->getCurrencyText()), "x500");
    // The kind goes into the top byte: 5 shifted up by 24 bits plus 500, or 0x1F4, makes
    // 0x050001F4.
    EXPECT_EQ(Pop_GotShow::makeCode(Pop_GotShow::KIND_GOLD, 500), 0x050001F4u);
    // Item numbers run from 0 to 8, with "26icon09" the last icon, so 9 is the first one past the
    // end and gives null.
    EXPECT_EQ(Pop_GotShow::iconName(9), nullptr);
}

TEST_F(GotShowTest, EveryEntryPlaysTheGlowAndTheRewardSoundAndTheCloseButtonClaims) {
    for (int entry = 0; entry < 2; ++entry) {
        G_Music::getShared()->update(1.0f);
        // Cleared in each round, so a count of one means that this entry played the sound itself,
        // the second entry included.
        eng::Audio::shared()->clearRecord();
        Pop_GotShow* pop = show(0x0200000A);
        EXPECT_EQ(pop->getGlow()->animation()->current(), "guangyun01");
        EXPECT_EQ(fronttest::effectCount("ef_ui_reward"), 1);
    }
    Pop_GotShow* pop = Pop_GotShow::getShared();
    G_Music::getShared()->update(1.0f);
    eng::jni::clearCalls();
    // The action is called directly, without a touch, so the test needs no finished enter clip or
    // button position. The calls were cleared just before, so the event found below can only come
    // from this close.
    pop->doTouchAction_btn(0);
    EXPECT_EQ(pop->getUIState(), G_UINode::UI_EXITING);
    EXPECT_EQ(fronttest::effectCount("ef_ui_claim"), 1);
    const eng::jni::Call* event = fronttest::lastCall("firebaseEvents");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->args, (std::vector<jint>{FIREBASE_UI, 2, 0, 0, 0, 0}));
}
