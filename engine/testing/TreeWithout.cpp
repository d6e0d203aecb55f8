/*
 * Mirrors a runtime tree into a temporary folder, creating its directories and linking its files,
 * while the names to drop are skipped and counted.
 */
#include "testing/TreeWithout.h"

#include <filesystem>

namespace eng::testing {

TreeWithout::TreeWithout(const std::string& from, const std::set<std::string>& drop) {
    namespace fs = std::filesystem;
    const fs::path root(from);
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
        const std::string rel = fs::relative(e.path(), root).generic_string();
        const fs::path to = fs::path(m_dir.path()) / rel;
        if (e.is_directory()) {
            fs::create_directories(to);
        } else if (drop.count(rel)) {
            ++m_dropped;
        } else {
            // Absolute, since a relative link target would be resolved from the link's own folder.
            fs::create_symlink(fs::absolute(e.path()), to);
        }
    }
}

}  // namespace eng::testing
