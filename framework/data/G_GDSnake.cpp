/*
 * Extends the skin record with a level stored behind the flags, where files of version 1 have no
 * such field.
 */
#include "framework/data/G_GDSnake.h"

#include <climits>

#include "framework/G_File.h"
#include "framework/data/G_GC.h"

namespace Y_Arcade {

G_GDSnake::G_GDSnake() : G_GDSkin(G_GC::CFG_SKIN_SNAKE, 2, true) { reset(); }

G_GDSnake::~G_GDSnake() = default;

void G_GDSnake::addLv(int /*ignored*/) {
    // Stops at INT_MAX, since signed overflow is undefined.
    if (m_level < INT_MAX) m_level += 1;
    G_GameData::save();
}

void G_GDSnake::saveExtra(G_File* f) { f->writeInt(m_level); }

void G_GDSnake::loadExtra(G_File* f, int version) {
    m_level = version > 1 ? f->readInt() : 0;
}

}  // namespace Y_Arcade
