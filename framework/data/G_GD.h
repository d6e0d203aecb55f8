// The registry of the ten save objects, by slot (GD_INDEX). The first getShared() creates them in
// slot order and resets each in slot order; the registry lives until the process ends. The
// configuration tables are loaded first, because the resets read the mode and skin tables.
// A record is written only after it has been loaded: save() before load() (an exit during the
// loading screen, a boot that never reaches its loading step) leaves the files as they are.
// save, load and reset take the slot as unsigned: 0-9 act on that object, any other value on all ten.
#pragma once
#include "framework/Export.h"

#include "framework/data/G_GameData.h"

namespace Y_Arcade {

class G_GDBase;
class G_GDMode;
class G_GDSnake;
class G_GDFruit;
class G_GDKnife;
class G_GDPair;
class G_GDSword;
class G_GDCar;
class G_GDAchi;
class G_GDEvent;

class TAZZLE_EXPORT G_GD {
public:
    enum GD_INDEX {
        GD_BASE = 0,
        GD_MODE = 1,
        GD_SNAKE = 2,
        GD_FRUIT = 3,
        GD_KNIFE = 4,
        GD_PAIR = 5,
        GD_SWORD = 6,
        GD_CAR = 7,
        GD_ACHI = 8,
        GD_EVENT = 9,
        GD_CNT = 10
    };

    static G_GD* getShared();

    void save(int slot);
    void load(int slot);
    void reset(int slot);

    G_GDBase* getBase() const;
    G_GDMode* getMode() const;
    G_GDSnake* getSnake() const;
    G_GDFruit* getFruit() const;
    G_GDKnife* getKnife() const;
    G_GDPair* getPair() const;
    G_GDSword* getSword() const;
    G_GDCar* getCar() const;
    G_GDAchi* getAchi() const;
    G_GDEvent* getEvent() const;

    G_GameData* m_datas[GD_CNT] = {};

    static G_GD* s_pShared;

private:
    G_GD();
    template <class Op>
    void forSlots(int slot, Op op);
};

}  // namespace Y_Arcade
