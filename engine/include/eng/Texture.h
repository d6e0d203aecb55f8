// A texture: the full path it came from and its size in pixels (read from the image header; no
// pixels are kept). Parameters are recorded.
#pragma once
#include <string>

#include "eng/Ref.h"
#include "eng/Types.h"

namespace eng {

enum class Filter { Linear, Nearest };
enum class Wrap { Clamp, Repeat };

struct TexParams {
    Filter minF = Filter::Linear, magF = Filter::Linear;
    Wrap s = Wrap::Clamp, t = Wrap::Clamp;
};

class Texture : public Ref {
public:
    // An uncached texture of the given size (path may be empty), autoreleased.
    static Texture* create(const std::string& path, int pixelsWide, int pixelsHigh);

    int pixelsWide() const { return m_w; }
    int pixelsHigh() const { return m_h; }
    Size size() const { return Size{static_cast<float>(m_w), static_cast<float>(m_h)}; }
    const std::string& path() const { return m_path; }
    const TexParams& getParams() const { return m_params; }
    void setParams(const TexParams& p) { m_params = p; }

private:
    Texture(const std::string& path, int w, int h) : m_path(path), m_w(w), m_h(h) {}
    std::string m_path;
    int m_w, m_h;
    TexParams m_params;
};

}  // namespace eng
