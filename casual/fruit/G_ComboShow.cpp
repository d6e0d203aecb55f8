/*
 * Shows numbers on a figure's digit bones and hides the banner once its clip has ended. setShow
 * splits each number with digitsOf, puts the digits on the bones with showDigits and calls start,
 * which replays the clip and clears m_over for update to watch again. initFigure takes the
 * figure's name so that a subclass can reuse all this with another figure.
 */
#include "casual/fruit/G_ComboShow.h"

#include <cstdio>

#include "eng/arm/Armature.h"
#include "framework/G_AniPlayer.h"

namespace Y_Arcade {

bool G_ComboShow::init() { return initFigure("fruit_combo"); }

bool G_ComboShow::initFigure(const char* name) {
    if (!eng::Node::init()) return false;
    m_figure = G_AniPlayer::create(name, G_AniPlayer::ANI_ARMATURE);
    if (m_figure) addChild(m_figure);
    m_over = false;
    scheduleUpdate();
    return true;
}

void G_ComboShow::update(float dt) {
    if (m_over) return;
    if (!m_figure || m_figure->isActionOver()) {
        m_over = true;
        setVisible(false);
    }
}

void G_ComboShow::setShow(int combo, int score) {
    // Refused only when neither number has anything to show; a combo of 5 with score 0 is still
    // displayed.
    if (combo <= 0 && score < 1) return;
    int digits[3];
    digitsOf(combo, true, digits);
    showDigits(m_figure, "combo", digits);
    digitsOf(score, false, digits);
    showDigits(m_figure, "score", digits);
    start();
}

void G_ComboShow::start() {
    if (m_figure) m_figure->setAction(0, false);
    setVisible(true);
    m_over = false;
}

void G_ComboShow::setOver() {
    m_over = true;
    setVisible(false);
}

void G_ComboShow::digitsOf(int n, bool rightAligned, int out[3]) {
    char text[16];
    int len = std::snprintf(text, sizeof text, "%d", n);
    for (int i = 0; i < 3; ++i) out[i] = kBlank;
    // For 47 the result is {7, 4, 10} right-aligned and {10, 7, 4} left-aligned. Three characters
    // fit: 1234 gives 234 right-aligned and 123 left-aligned.
    for (int i = 0; i < 3; ++i) {
        // Right-aligned: bone i takes the i-th character from the end; left-aligned: bone 2 - i
        // takes the i-th character from the start.
        int at = rightAligned ? len - 1 - i : i;
        if (at < 0 || at >= len) continue;
        int digit = text[at] - '0';
        if (digit < 0 || digit > 9) continue;   // a minus sign shows nothing
        out[rightAligned ? i : 2 - i] = digit;
    }
}

void G_ComboShow::showDigits(G_AniPlayer* figure, const char* prefix, const int digits[3]) {
    if (!figure || figure->getAniType() != G_AniPlayer::ANI_ARMATURE) return;
    auto* armature = dynamic_cast<eng::arm::Armature*>(figure->getDisplay());
    if (!armature) return;
    char name[16];
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "%s%d", prefix, i + 1);
        eng::arm::Bone* bone = armature->bone(name);
        if (bone) bone->changeDisplay(digits[i], true);
    }
}

}  // namespace Y_Arcade
