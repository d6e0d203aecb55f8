// The knife record (slot 4, "gd_knife.sav", format 1): last and best of a first and a second value,
// then the same four for versus play (eight ints).
#pragma once

#include "framework/data/G_GameData.h"

namespace Y_Arcade {

class G_GDKnife : public G_GameData {
public:
    static constexpr int kFormat = 1;
    enum { LAST_A = 0, BEST_A, LAST_B, BEST_B, VS_LAST_A, VS_BEST_A, VS_LAST_B, VS_BEST_B, VALUE_CNT };

    G_GDKnife();
    ~G_GDKnife() override;
    void reset() override;
    std::string getFileName() override { return "gd_knife.sav"; }
    using G_GameData::load;
    using G_GameData::save;
    void save(G_File* f) override;
    bool load(G_File* f) override;

    void setInfo(int a, int b);
    void setInfo_vs(int a, int b);

    int m_values[VALUE_CNT] = {};

private:
    void setPair(int base, int a, int b);
};

}  // namespace Y_Arcade
