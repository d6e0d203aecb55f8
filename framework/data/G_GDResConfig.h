// The resource-version record ("resConfig.sav", format 1): the versions of unpacked resource
// archives by name, in insertion order. Lives outside the save registry; the loading cover page
// builds one when its resource list exists.
// File: int 1; int n; n times string name, int version. Loading ignores the version number and
// appends the entries it reads (stopping at the first over-read); bad content empties the list.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "framework/data/G_GameData.h"

namespace Y_Arcade {

class G_GDResConfig : public G_GameData {
public:
    static constexpr int kFormat = 1;

    G_GDResConfig();
    ~G_GDResConfig() override;
    void reset() override { m_list.clear(); }
    std::string getFileName() override { return "resConfig.sav"; }
    using G_GameData::load;
    using G_GameData::save;
    void save(G_File* f) override;
    bool load(G_File* f) override;

    int GetVersion(const std::string& name) const;
    void SetVersion(const std::string& name, int version);   // saves at once

    std::vector<std::pair<std::string, int>> m_list;
};

}  // namespace Y_Arcade
