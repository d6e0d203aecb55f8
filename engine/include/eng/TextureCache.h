// One shared texture per full path. add() resolves the name through the search paths, reads the
// image header (PNG or JPEG) and keeps one reference; null for a missing or unreadable image.
// removeUnused() drops the textures only the cache still holds. Cleared at teardown and reset.
#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace eng {

class Texture;

class TextureCache {
public:
    static TextureCache* shared();

    // A missing file logs `Texture: "<file>" not found`, an unreadable header
    // `Texture: "<file>" is damaged: ...`, once per name, unless the caller reports it itself.
    Texture* add(const std::string& file, bool report = true);
    Texture* find(const std::string& fullPath) const;
    void removeUnused();
    void clear();
    size_t count() const { return m_textures.size(); }

private:
    TextureCache() = default;
    std::map<std::string, Texture*> m_textures;
};

}  // namespace eng
