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
//   each entry in order and the first existing regular file wins; otherwise "".
// - Resource files do not change while the app runs: the tree under the resource root is learnt
//   once, at the first lookup after the root is set, and names under it are answered from memory
//   after that (a miss as well). It is learnt from the root's index ".tree", which the build writes
//   (tools/resbuild), while every folder the index names still has the change time it recorded;
//   otherwise (no index, a file added, removed or renamed since, a copied tree) from one walk of
//   the folders. The index file itself is not a resource. Its format, one entry a line:
//     tazzle-tree 1
//     d <mtime seconds> <mtime nanoseconds> <folder relative to the root, ending in '/'; "" for the root>
//     f <file relative to the root>
//     end <number of f lines> <crc-32 of every byte before this line, in hex>
//   An index that is not whole (cut short, its check sum differing, a malformed line) is logged
//   once, `Files: "<root>.tree" is damaged: <reason>`, and the tree is walked. The build sets each
//   folder's change time a second back as it lists it, so a change made in it afterwards, however
//   soon, leaves it another time. Everything outside the root (the writable folder, files
//   unpacked there, absolute entries elsewhere) stays live: asked of the file system each time.
// - readBytes/readText return the whole file, empty for a missing or empty file. text() keeps a
//   resource file's text after its first read and shares it; files outside the root are read
//   afresh. A reader that keeps the documents it parses (ParsedFiles.h) asks for the text without
//   keeping it, so a file's content is held once.
// - purge() forgets the learnt tree, the kept texts and every document parsed from them (each
//   reader that keeps documents registers a purge hook); tests that write or rewrite files under
//   the resource root after the first lookup call it. Nothing else forgets them: a second boot in
//   the same process (the root set again) finds everything learnt; a tree learnt for one root is
//   learnt again when the lookups move to another.
// - getWritablePath() ends with '/' and the folder is created on first use; the host sets it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

class Files {
public:
    static Files* shared();
    static constexpr const char* kTreeIndex = ".tree";   // the build's list of the resource tree

    void setResourceRoot(const std::string& root);   // also resets the search list to [root]
    const std::string& getResourceRoot() const { return m_root; }
    void setWritablePath(const std::string& path);   // a trailing '/' is added
    std::string getWritablePath();                    // created on first use

    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> searchPaths() const { return m_search; }

    std::string fullPath(const std::string& name) const;
    // fullPath without a copy: a resource file's path as the learnt tree keeps it (valid until
    // purge()), any other path in a buffer of the layer (valid until the next lookup).
    const std::string& resolve(const std::string& name) const;
    bool exists(const std::string& name) const;       // resolves like fullPath
    static bool isAbsolute(const std::string& name);

    std::vector<uint8_t> readBytes(const std::string& name) const;
    std::string readText(const std::string& name) const;
    // The file's text, kept and shared when it lies under the resource root (unless the reader
    // keeps what it parses from it instead: keep = false); null when the file is missing or empty.
    std::shared_ptr<const std::string> text(const std::string& name, bool keep = true) const;
    // A full path under the resource root (and not in the writable folder): a file that does not
    // change while the app runs, whose parsed documents may be kept.
    bool isResource(const std::string& fullPath) const;
    bool createDirectory(const std::string& path);    // recursive; true if it exists afterwards
    bool directoryExists(const std::string& path) const;

    void reset();   // root "res" under the current directory, default search list, no writable path

    // Forgets the learnt tree, the kept texts and the documents of every purge hook.
    void purge();
    using PurgeHook = void (*)();
    static bool addPurgeHook(PurgeHook hook);   // always true; registering twice keeps one entry

    // Counts for tests and benchmarks: how the resource tree was learnt, and file-system lookups
    // (stat calls) made by lookups since the last purge.
    struct Counts {
        int walks = 0;     // trees learnt by walking the folders
        int indexed = 0;   // trees learnt from the build's index
        long stats = 0;
        long opens = 0;
    };
    const Counts& counts() const { return m_counts; }

private:
    Files();
    std::string entryFor(const std::string& path) const;
    bool underRoot(const std::string& path) const;
    bool isResourceFile(const std::string& path) const;   // under the root: from the learnt tree
    const std::string* inTree(const std::string& path) const;
    bool isLiveFile(const std::string& path) const;       // elsewhere: asked each time
    bool isFile(const std::string& path) const;
    void learnTree() const;
    std::string m_root;
    std::string m_writable;
    std::vector<std::string> m_search;
    mutable std::string m_learntRoot;                 // the root the tree was learnt for
    mutable std::unordered_set<std::string> m_tree;   // full paths of the regular files under the root
    mutable std::unordered_map<std::string, std::shared_ptr<const std::string>> m_texts;
    mutable std::string m_candidate;                  // reused by lookups
    mutable std::string m_live;                       // resolve()'s answer outside the tree
    mutable Counts m_counts;
};

}  // namespace eng
