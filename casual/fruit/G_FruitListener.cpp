/*
 * Defines the listener's virtual destructor outside the header, with its default behaviour.
 */
#include "casual/fruit/G_FruitListener.h"

namespace Y_Arcade {

G_FruitListener::~G_FruitListener() = default;

}  // namespace Y_Arcade
