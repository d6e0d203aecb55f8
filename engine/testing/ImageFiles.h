// Header-only resource files for tests: a PNG or JPEG that carries only the size the layer reads,
// and a particle plist with only its duration. Parent folders are created; false if the file
// cannot be written.
#pragma once
#include <string>

namespace eng::testing {

bool writePng(const std::string& path, int width, int height);
bool writeJpeg(const std::string& path, int width, int height);
bool writePlist(const std::string& path, double duration);   // -1: endless
bool writeFile(const std::string& path, const std::string& bytes);

}  // namespace eng::testing
