/*
 * Stores the latest and best results for normal and versus play; both setters share setPair, which
 * saves on change.
 */
#include "framework/data/G_GDKnife.h"

#include "framework/G_File.h"

namespace Y_Arcade {

G_GDKnife::G_GDKnife() { reset(); }
G_GDKnife::~G_GDKnife() = default;

void G_GDKnife::reset() {
    for (int& v : m_values) v = 0;
}

void G_GDKnife::save(G_File* f) {
    f->writeInt(kFormat);
    for (int v : m_values) f->writeInt(v);
}

bool G_GDKnife::load(G_File* f) {
    f->readInt();
    for (int& v : m_values) v = f->readInt();
    return isBadContent(f);
}

void G_GDKnife::setPair(int base, int a, int b) {
    // Versus values repeat the normal layout four places on, so base 4 turns offsets 0-3 into 4-7.
    int* v = m_values + base;
    // Repeating the last pair can't raise a best, so nothing is written.
    if (v[LAST_A] == a && v[LAST_B] == b) return;
    v[LAST_A] = a;
    if (a > v[BEST_A]) v[BEST_A] = a;
    v[LAST_B] = b;
    if (b > v[BEST_B]) v[BEST_B] = b;
    G_GameData::save();
}

void G_GDKnife::setInfo(int a, int b) { setPair(LAST_A, a, b); }
void G_GDKnife::setInfo_vs(int a, int b) { setPair(VS_LAST_A, a, b); }

}  // namespace Y_Arcade
