/*
 * Opens a record's file and passes it to the record's own stream overloads, turning their outcome
 * into a failure flag or a reset.
 */
#include "framework/data/G_GameData.h"

#include <climits>
#include <cstdint>

#include "framework/G_File.h"

namespace Y_Arcade {

G_GameData::~G_GameData() = default;

std::string G_GameData::getFilePath() { return G_File::getWritablePath() + getFileName(); }

int G_GameData::addClamped(int a, int b) {
    // The sum is taken in 64 bits, so it cannot overflow before it is clamped.
    int64_t s = static_cast<int64_t>(a) + b;
    return s > INT_MAX ? INT_MAX : (s < INT_MIN ? INT_MIN : static_cast<int>(s));
}

bool G_GameData::isBadContent(const G_File* f) { return !f->isReadOver() || f->isOverLoad(); }

bool G_GameData::save() {
    if (!m_loaded) return false;
    return !G_File::writeReplacing(getFilePath(), [this](G_File& f) { save(&f); });
}

bool G_GameData::load() {
    // Set before the open, so a missing file still permits later saves.
    m_loaded = true;
    G_File f(getFilePath(), G_File::FILE_OPEN_READ);
    if (!f.isOpenSucc()) return true;
    if (load(&f)) reset();
    return false;
}

}  // namespace Y_Arcade
