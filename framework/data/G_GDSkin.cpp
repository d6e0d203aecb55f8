/*
 * Holds the owned flags and the chosen skin for one skin table, sized from that table's row count.
 * A derived constructor calls reset to set the defaults; load then overwrites them from the file,
 * and a change to either saves the record at once. The extra hooks let a derived record add fields
 * behind the flags.
 */
#include "framework/data/G_GDSkin.h"

#include <algorithm>
#include <cstdint>

#include "framework/G_File.h"
#include "framework/data/G_GC.h"
#include "framework/data/SkinData.h"

namespace Y_Arcade {

G_GDSkin::G_GDSkin(int table, int format, bool leaveLast) : m_table(table), m_format(format), m_leaveLast(leaveLast) {
    m_tableCount = tableCount();
    m_count = m_tableCount;
    m_owned.assign(static_cast<size_t>(m_count), 0);
}

G_GDSkin::~G_GDSkin() = default;

int G_GDSkin::tableCount() const {
    // With the last row left out, 8 rows give 7 skins, and an empty table's -1 is raised to 0.
    int rows = G_GC::getShared()->getCnt(m_table);
    return std::max(m_leaveLast ? rows - 1 : rows, 0);
}

void G_GDSkin::reset() {
    G_GC* gc = G_GC::getShared();
    int rows = gc->getCnt(m_table);
    m_count = m_tableCount;
    m_owned.assign(static_cast<size_t>(m_count), 0);
    for (int i = 0; i < m_count; ++i) {
        // The row check comes first because the remembered count can exceed the rows the table has
        // now.
        bool free = i < rows && static_cast<const SkinData*>(gc->get(m_table, i))->isFree();
        m_owned[static_cast<size_t>(i)] = free ? 1 : 0;
    }
    if (m_count >= 1) m_owned[0] = 1;
    m_skin = 0;
    resetExtra();
}

void G_GDSkin::save(G_File* f) {
    f->writeInt(m_format);
    f->writeInt(m_skin);
    f->writeInt(m_count);
    for (int v : m_owned) f->writeInt(v);
    saveExtra(f);
}

bool G_GDSkin::load(G_File* f) {
    // The flags must be resized and given their defaults before the file's values are laid over
    // them.
    if (tableCount() != m_tableCount) {
        m_tableCount = tableCount();
        reset();
    }
    int version = f->readInt();
    m_skin = f->readInt();
    int stored = f->readInt();
    if (stored > m_count && G_GC::getShared()->getCnt(m_table) == 0) {
        // Without its table the record cannot know its skins: it takes the stored ones (as many
        // as the file holds), so that saving it again gives back the same flags.
        uint64_t left = f->isOverLoad() ? 0 : (f->getSize() - f->getCursor()) / 4;
        // Capping by the four-byte values left keeps a damaged count from forcing a huge
        // allocation: 50 stored with 12 bytes left gives 3.
        m_count = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(stored), left));
        m_owned.resize(static_cast<size_t>(m_count), 0);
    }
    for (int i = 0; i < stored && !f->isOverLoad(); ++i) {
        // Surplus flags are still read, so that loadExtra starts at the right field.
        int v = f->readInt();
        if (i < m_count) m_owned[static_cast<size_t>(i)] = v;
    }
    loadExtra(f, version);
    if (m_skin < 0 || m_skin >= m_count) m_skin = 0;
    return isBadContent(f);
}

void G_GDSkin::setSkin(int i) {
    if (i < 0 || i >= m_count || i == m_skin) return;
    m_skin = i;
    G_GameData::save();
}

void G_GDSkin::doSkinGot(int i) {
    if (i < 0 || i >= m_count || m_owned[static_cast<size_t>(i)] != 0) return;
    m_owned[static_cast<size_t>(i)] = 1;
    G_GameData::save();
}

}  // namespace Y_Arcade
