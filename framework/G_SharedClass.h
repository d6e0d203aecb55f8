// Base of the process-wide singletons that are neither screens nor save data (game-run state,
// audio, configuration tables). Each derived singleton registers itself in the shared pool right
// after it is built, and the pool frees them all at shutdown in creation order.
#pragma once
#include "framework/Export.h"

namespace Y_Arcade {

class TAZZLE_EXPORT G_SharedClass {
public:
    G_SharedClass() = default;
    G_SharedClass(const G_SharedClass&) = delete;
    G_SharedClass& operator=(const G_SharedClass&) = delete;
    virtual ~G_SharedClass();

    // Appends this object to the shared pool (creating the pool on first use).
    void add2SharedPool();
};

}  // namespace Y_Arcade
