// File utilities: the resource root, the ordered search paths, full-path resolution, whole-file reads,
// the writable folder and directories.
//
// Decisions of the layer:
// - The resource root and the writable folder are made absolute when they are set (a relative one
//   lies under the current directory), so every path the layer hands out is a full path, and a
//   full path is never searched again: handing fullPath's result back to a read finds that file.
// - The search list starts as [resource root]. Entries are folders ending in '/'; a relative entry
//   lies under the resource root ("loading" -> <root>/loading/), an absolute one is taken as given.
// - fullPath(""): ""; an absolute name is returned when it exists; a relative name is tried against
//   each entry in order and the first existing regular file wins; otherwise "". Nothing is cached,
//   so files unpacked at run time are found by later lookups.
// - readBytes/readText return the whole file, empty for a missing or empty file.
// - getWritablePath() ends with '/' and the folder is created on first use; the host sets it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Files {
public:
    static Files* shared();

    void setResourceRoot(const std::string& root);   // also resets the search list to [root]
    const std::string& getResourceRoot() const { return m_root; }
    void setWritablePath(const std::string& path);   // a trailing '/' is added
    std::string getWritablePath();                    // created on first use

    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> searchPaths() const { return m_search; }

    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const;       // resolves like fullPath
    static bool isAbsolute(const std::string& name);

    std::vector<uint8_t> readBytes(const std::string& name) const;
    std::string readText(const std::string& name) const;
    bool createDirectory(const std::string& path);    // recursive; true if it exists afterwards
    bool directoryExists(const std::string& path) const;

    void reset();   // root "res" under the current directory, default search list, no writable path

private:
    Files();
    std::string entryFor(const std::string& path) const;
    std::string m_root;
    std::string m_writable;
    std::vector<std::string> m_search;
};

}  // namespace eng
