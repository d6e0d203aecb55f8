// The snake skin record (slot 2, "gd_snake.sav", format 2): skins of table 3 without its last row
// (the virus-mode enemy, never owned), and the snake level. Format 1 has no level (read as 0).
#pragma once

#include "framework/data/G_GDSkin.h"

namespace Y_Arcade {

class G_GDSnake : public G_GDSkin {
public:
    G_GDSnake();
    ~G_GDSnake() override;
    std::string getFileName() override { return "gd_snake.sav"; }
    void addLv(int ignored);

    int m_level = 0;

protected:
    void saveExtra(G_File* f) override;
    void loadExtra(G_File* f, int version) override;
    void resetExtra() override { m_level = 0; }
};

}  // namespace Y_Arcade
