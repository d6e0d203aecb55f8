/*
 * Keeps resource names with their versions in one list, searched from the front, and turns it into
 * a counted sequence on file and back.
 */
#include "framework/data/G_GDResConfig.h"

#include "framework/G_File.h"

namespace Y_Arcade {

G_GDResConfig::G_GDResConfig() = default;
G_GDResConfig::~G_GDResConfig() = default;

void G_GDResConfig::save(G_File* f) {
    f->writeInt(kFormat);
    f->writeInt(static_cast<int>(m_list.size()));
    for (const auto& e : m_list) {
        f->writeString(e.first);
        f->writeInt(e.second);
    }
}

// Entries are appended, so ones already in the list stay ahead and win a lookup of the same name.
bool G_GDResConfig::load(G_File* f) {
    f->readInt();
    int n = f->readInt();
    for (int i = 0; i < n && !f->isOverLoad(); ++i) {
        std::string name = f->readString();
        int version = f->readInt();
        // An entry cut off by the end of the file is dropped here instead of being stored half
        // read.
        if (f->isOverLoad()) break;
        m_list.emplace_back(std::move(name), version);
    }
    return isBadContent(f);
}

int G_GDResConfig::GetVersion(const std::string& name) const {
    for (const auto& e : m_list)
        if (e.first == name) return e.second;
    // An unknown name gives 0, the same answer as a stored version 0.
    return 0;
}

void G_GDResConfig::SetVersion(const std::string& name, int version) {
    bool found = false;
    for (auto& e : m_list) {
        if (e.first == name) {
            e.second = version;
            found = true;
            break;
        }
    }
    if (!found) m_list.emplace_back(name, version);
    G_GameData::save();
}

}  // namespace Y_Arcade
