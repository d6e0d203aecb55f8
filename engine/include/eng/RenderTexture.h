// An off-screen target: visits made between beginWithClear() and end() record their draw
// records here instead of the frame's draw list. saveToFile writes a header-only PNG or JPEG of
// the target's size at the writable path + name, exactly as given. sprite() shows an uncached
// texture of the target's size.
#pragma once
#include <string>
#include <vector>

#include "eng/DrawRecord.h"
#include "eng/Node.h"

namespace eng {

class Sprite;

enum class ImageFormat { PNG, JPEG };

class RenderTexture : public Node {
public:
    static RenderTexture* create(int w, int h);

    void beginWithClear(float r, float g, float b, float a);
    void end();
    bool isRecording() const { return m_recording; }
    bool saveToFile(const std::string& name, ImageFormat format);
    Sprite* sprite() const { return m_sprite; }
    const std::vector<DrawRecord>& recorded() const { return m_recorded; }
    Color4F clearColor() const { return m_clear; }
    int pixelsWide() const { return m_w; }
    int pixelsHigh() const { return m_h; }

    const char* drawKind() const override { return "renderTexture"; }

    // Header-only image files (also used by tests): false when the file cannot be written.
    static bool writePngHeader(const std::string& path, int w, int h);
    static bool writeJpegHeader(const std::string& path, int w, int h);

protected:
    RenderTexture() = default;
    ~RenderTexture() override;

private:
    int m_w = 0, m_h = 0;
    Sprite* m_sprite = nullptr;
    bool m_recording = false;
    std::vector<DrawRecord>* m_previous = nullptr;
    std::vector<DrawRecord> m_recorded;
    Color4F m_clear{0, 0, 0, 0};
};

}  // namespace eng
