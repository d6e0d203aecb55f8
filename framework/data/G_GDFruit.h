// The fruit record (slot 3, "gd_fruit.sav", format 1): the version and nothing else.
#pragma once

#include "framework/data/G_GameData.h"

namespace Y_Arcade {

class G_GDFruit : public G_GameData {
public:
    static constexpr int kFormat = 1;
    G_GDFruit();
    ~G_GDFruit() override;
    void reset() override {}
    std::string getFileName() override { return "gd_fruit.sav"; }
    using G_GameData::load;
    using G_GameData::save;
    void save(G_File* f) override;
    bool load(G_File* f) override;
};

}  // namespace Y_Arcade
