// A runtime tree with some of its files left out, for tests of what the code does when a shipped
// file is missing: a fresh folder of links to every file of `from` but the dropped ones (paths
// relative to the tree, e.g. "ani/virus_core.ExportJson"). Removed with the object.
#pragma once
#include <set>
#include <string>

#include "testing/TempDir.h"

namespace eng::testing {

class TreeWithout {
public:
    TreeWithout(const std::string& from, const std::set<std::string>& drop);

    const std::string& path() const { return m_dir.path(); }
    // How many of the dropped names were in the tree (a test checks it left out what it meant to).
    size_t dropped() const { return m_dropped; }

private:
    TempDir m_dir;
    size_t m_dropped = 0;
};

}  // namespace eng::testing
