// The pair skin record (slot 5, "gd_pair.sav", format 1): the pair tile skins of table 5.
#pragma once

#include "framework/data/G_GDSkin.h"

namespace Y_Arcade {

class G_GDPair : public G_GDSkin {
public:
    G_GDPair();
    ~G_GDPair() override;
    std::string getFileName() override { return "gd_pair.sav"; }
};

}  // namespace Y_Arcade
