// The sword skin record (slot 6, "gd_sword.sav", format 1): the sword-hero skins of table 4.
#pragma once

#include "framework/data/G_GDSkin.h"

namespace Y_Arcade {

class G_GDSword : public G_GDSkin {
public:
    G_GDSword();
    ~G_GDSword() override;
    std::string getFileName() override { return "gd_sword.sav"; }
};

}  // namespace Y_Arcade
