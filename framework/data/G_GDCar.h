// The car skin record (slot 7, "gd_car.sav", format 1): the car skins of table 6, and the car win streak of this run
// of the app (not saved; 0 at every start).
#pragma once

#include "framework/data/G_GDSkin.h"

namespace Y_Arcade {

class G_GDCar : public G_GDSkin {
public:
    G_GDCar();
    ~G_GDCar() override;
    std::string getFileName() override { return "gd_car.sav"; }

    int m_winStreak = 0;

protected:
    void resetExtra() override { m_winStreak = 0; }
};

}  // namespace Y_Arcade
