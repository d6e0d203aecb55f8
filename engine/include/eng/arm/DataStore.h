// The shared store of editor-armature data, filled from ".ExportJson" descriptors.
// - addFile parses a descriptor (a relative name resolves through the search paths) and
//   registers every armature in it; an invalid file registers nothing and gives false; adding a
//   file again is a no-op (true). A name already registered by another file keeps its first data.
// - Cleared when the director tears down and at a full reset.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "eng/arm/ArmatureData.h"

namespace eng {
namespace arm {

class DataStore {
public:
    static DataStore* shared();

    bool addFile(const std::string& fullPath);
    bool has(const std::string& armature) const;
    std::shared_ptr<const ArmatureData> find(const std::string& armature) const;
    void clear();
    size_t count() const { return m_armatures.size(); }

    // Parses descriptor text into armatures; false (and out untouched) when invalid.
    static bool parse(const std::string& text, std::vector<ArmatureData>& out, std::string* error = nullptr);

private:
    DataStore() = default;
    std::set<std::string> m_files;
    std::map<std::string, std::shared_ptr<const ArmatureData>> m_armatures;
};

}  // namespace arm
}  // namespace eng
