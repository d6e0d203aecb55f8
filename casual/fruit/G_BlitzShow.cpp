/*
 * Reuses the combo banner with another figure and a single number; a score below 1 changes
 * nothing.
 */
#include "casual/fruit/G_BlitzShow.h"

namespace Y_Arcade {

bool G_BlitzShow::init() { return initFigure("fruit_blitz"); }

void G_BlitzShow::setShow(int score) {
    if (score < 1) return;
    int digits[3];
    digitsOf(score, false, digits);
    showDigits(m_figure, "score", digits);
    start();
}

}  // namespace Y_Arcade
