#include "framework/data/G_GameData.h"

#include <climits>
#include <cstdint>
#include <cstdio>

#include "eng/Log.h"
#include "framework/G_File.h"

namespace Y_Arcade {

G_GameData::~G_GameData() = default;

std::string G_GameData::getFilePath() { return G_File::getWritablePath() + getFileName(); }

int G_GameData::addClamped(int a, int b) {
    int64_t s = static_cast<int64_t>(a) + b;
    return s > INT_MAX ? INT_MAX : (s < INT_MIN ? INT_MIN : static_cast<int>(s));
}

bool G_GameData::isBadContent(const G_File* f) { return !f->isReadOver() || f->isOverLoad(); }

bool G_GameData::save() {
    std::string path = getFilePath();
    std::string tmp = path + ".tmp";
    bool opened = false, written = false;
    {
        G_File f(tmp, G_File::FILE_OPEN_WRITE);
        opened = f.isOpenSucc();
        if (opened) {
            save(&f);
            written = f.isWriteSucc();
        }
    }
    if (written && std::rename(tmp.c_str(), path.c_str()) == 0) return false;
    if (opened) std::remove(tmp.c_str());
    eng::log("save failed: %s", path.c_str());
    return true;
}

bool G_GameData::load() {
    G_File f(getFilePath(), G_File::FILE_OPEN_READ);
    if (!f.isOpenSucc()) return true;
    if (load(&f)) reset();
    return false;
}

}  // namespace Y_Arcade
