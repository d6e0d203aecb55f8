// A fresh folder for one test under $TMPDIR (or /tmp), removed with everything in it when the
// object goes. path() ends with '/'.
#pragma once
#include <string>

namespace eng::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + name; }

private:
    std::string m_path;
};

}  // namespace eng::testing
