/*
 * Writes a lone format number and, on loading, steps past it and checks the content.
 */
#include "framework/data/G_GDFruit.h"

#include "framework/G_File.h"

namespace Y_Arcade {

G_GDFruit::G_GDFruit() = default;
G_GDFruit::~G_GDFruit() = default;

void G_GDFruit::save(G_File* f) { f->writeInt(kFormat); }

bool G_GDFruit::load(G_File* f) {
    f->readInt();
    return isBadContent(f);
}

}  // namespace Y_Arcade
