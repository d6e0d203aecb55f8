/*
 * Defines the one shared request holder, which starts idle with no callback.
 */
#include "framework/G_AdRequest.h"

namespace Y_Arcade {

G_AdRequest G_AdRequest::s_shared;

}  // namespace Y_Arcade
