// The index of a runtime tree: the list of its folders and files that the app's file layer reads
// instead of walking the tree (engine/include/eng/Files.h holds the format). Each folder carries
// its change time, so a tree changed after the index was written (a file added, removed or
// renamed, a copy of the tree) is walked again by the app.
#pragma once
#include <string>

namespace resbuild {

// Writes <root>/.tree, setting each folder's change time a second back as it lists it, so that a
// change made in the folder afterwards, however soon, leaves it another time. A tree the index
// cannot describe (a symbolic link or another special file, a name with a line break, more
// entries or depth than the file layer walks, a folder whose time cannot be set) gets no index; `note`
// says why and the result is still true, since the app then walks it. False, with `note` the
// error, when the folder cannot be read or the index written.
bool writeTreeIndex(const std::string& root, std::string& note);

}  // namespace resbuild
