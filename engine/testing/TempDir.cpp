/*
 * Creates a uniquely named folder and removes it with its contents on destruction. If creation
 * fails, m_path stays empty and the destructor does nothing.
 */
#include "testing/TempDir.h"

#include <ftw.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace eng::testing {
namespace {
int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }
}  // namespace

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/tazzle-test-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable, terminated buffer.
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (::mkdtemp(buf.data())) m_path = std::string(buf.data()) + "/";
}

TempDir::~TempDir() {
    // FTW_DEPTH visits the contents before their folder, which must be empty to be removed;
    // FTW_PHYS removes symbolic links without following them.
    if (!m_path.empty()) ::nftw(m_path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

}  // namespace eng::testing
