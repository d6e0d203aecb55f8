// The parsed documents of the scene files, kept after the first read of each (ParsedFiles.h): a
// screen loads a file's node tree and then its timeline, and later screens, clones and second
// boots load the same files again, all from the one parse.
#pragma once
#include <rapidjson/document.h>

#include "ParsedFiles.h"

namespace eng {

using SceneDocCache = ParsedFiles<rapidjson::Document>;

}  // namespace eng
