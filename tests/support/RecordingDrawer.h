/*
 * A Drawer for tests that draws nothing and turns every drawing, loading and transform call into a
 * Call appended to `calls`. Each Call keeps the operation name and packs the arguments that matter
 * into its name, position, size, colour, alpha and angle, with the meaning of the two float pairs
 * depending on the operation. Images loaded one by one are kept by name with their pixel size, so
 * getImage answers as a renderer would until releaseImage removes them. Tests clear the list
 * between frames and read it back through count or `calls`.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "drawing/Drawer.h"

/// A drawer that draws nothing and remembers every call: its name, the image or
/// font name, the position, size or scale, colour and alpha. Images it is asked to
/// load are registered with their pixel size so getImage answers like a renderer.
class RecordingDrawer : public Drawer {
public:
    struct Call {
        std::string op;    ///< "drawImage", "fillRect", "drawText", "translate", ...
        std::wstring name; ///< image, font or shader name; the text for text calls
        // The first point for drawLine and drawConnectedLines, the centre for rotate, and zero for
        // translate and scale.
        TwoFloats position;
        // For drawLine the end point, for drawSubImage the sub-size, for text and
        // drawConnectedLines only x is set: the maximum width or the point count.
        TwoFloats size; ///< scale for images, size for rectangles, offset/factors for transforms
        ThreeFloats colour;
        float alpha = 1.0f;
        // Set only by drawRotatedImage and rotate; 0 for every other call.
        float angle = 0.0f;
    };

    // Every call since the last clear, in the order made.
    std::vector<Call> calls;
    // Filled by loadSingleImage and emptied by releaseImage; atlas loads add no entries.
    std::map<std::wstring, ImageInfo> images;
    // Returned by getDrawingAreaSize; initialise never changes it, while `window` takes the size
    // initialise is given.
    float area[2] = {1280, 720};
    float window[2] = {1280, 720};

    void clear() { calls.clear(); }
    /// Number of recorded calls of an operation (optionally for one name).
    int count(const std::string& op, const std::wstring& name = L"") const {
        int n = 0;
        for (const Call& c : calls) n += (c.op == op && (name.empty() || c.name == name)) ? 1 : 0;
        return n;
    }

    void initialise(int w, int h, const AppSettings&) override {
        window[0] = static_cast<float>(w);
        window[1] = static_cast<float>(h);
    }
    void loadSingleImage(uint8_t* pixels, int w, int h, const std::wstring& name) override {
        // The drawer takes the pixel array and frees it with delete[], so it must come from new[]
        // and not be used after.
        delete[] pixels;
        // Registered with its width and height so getImage finds it; loading a name twice replaces
        // the entry.
        images[name] = ImageInfo{static_cast<float>(w), static_cast<float>(h), 0, 0, 1, 1, 0};
        record("loadSingleImage", name);
    }
    void loadTextureAtlas(uint8_t* pixels, int, int, const TextureAtlas&) override {
        delete[] pixels;
        record("loadTextureAtlas", L"");
    }
    void releaseImage(const std::wstring& name) override { images.erase(name); }
    void loadShader(const std::wstring&, const std::wstring&, const std::wstring& name) override {
        record("loadShader", name);
    }
    void addShaderParameter(const std::wstring&) override {}
    void releaseShader(const std::wstring&) override {}
    void loadFont(const std::wstring& fileName, float, const std::wstring& fontName) override {
        record("loadFont", fontName);
        // The font name and file are joined with '|', so "Big" loaded from "big.ttf" is recorded
        // as L"Big|big.ttf".
        calls.back().name = fontName + L"|" + fileName;
    }
    void releaseFont(const std::wstring&) override {}
    void beginFrame() override { record("beginFrame", L""); }
    void endFrame() override { record("endFrame", L""); }
    // Always yields an empty capture.
    void captureScreen(std::vector<uint8_t>& out) override { out.clear(); }
    void useShader(const std::wstring&) override {}
    void setShaderParameter(const std::wstring&, float) override {}
    // The mode is recorded as its number in text, so mode 2 has the name L"2".
    void setBlendMode(int mode) override { record("setBlendMode", std::to_wstring(mode)); }
    void addCustomBlendMode(int, CustomBlendMode*) override {}
    void drawImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& scale,
                   const ThreeFloats& colour, float alpha) override {
        record("drawImage", name, position, scale, colour, alpha);
    }
    void drawRotatedImage(const std::wstring& name, const TwoFloats& position, float angle, const TwoFloats&,
                          const TwoFloats& scale, const ThreeFloats& colour, float alpha) override {
        // The scale goes in size; the origin argument is not recorded.
        record("drawRotatedImage", name, position, scale, colour, alpha);
        calls.back().angle = angle;
    }
    void drawSubImage(const std::wstring& name, const TwoFloats& position, const TwoFloats&, const TwoFloats& subSize,
                      const TwoFloats&, const ThreeFloats& colour, float alpha) override {
        // Only the sub-size is kept in size; the source position and scale are dropped.
        record("drawSubImage", name, position, subSize, colour, alpha);
    }
    void drawTiledImage(const std::wstring& name, const TwoFloats& position, const TwoFloats& size, const TwoFloats&,
                        const TwoFloats&, const ThreeFloats& colour, float alpha) override {
        record("drawTiledImage", name, position, size, colour, alpha);
    }
    void drawTextWithLayout(const std::wstring& text, const std::wstring&, TextLayout&, const TwoFloats& position,
                            float maxWidth, int, float, const ThreeFloats& colour, float alpha) override {
        // The text goes in name and the maximum width in size.x; the font, layout and the other
        // arguments are not recorded.
        record("drawTextWithLayout", text, position, {maxWidth, 0}, colour, alpha);
    }
    void drawText(const std::wstring& text, const std::wstring&, const TwoFloats& position, float maxWidth, int, float,
                  const ThreeFloats& colour, float alpha) override {
        record("drawText", text, position, {maxWidth, 0}, colour, alpha);
    }
    void drawLine(const std::wstring& name, const TwoFloats& start, const TwoFloats& end, const ThreeFloats& colour,
                  float alpha) override {
        record("drawLine", name, start, end, colour, alpha);
    }
    void drawConnectedLines(const std::wstring& name, const std::vector<TwoFloats>& points, const std::vector<float>&,
                            const std::vector<ThreeFloats>& colours, const std::vector<float>&) override {
        // Only the first point and first colour are kept, with the point count in size.x; an empty
        // list records zeros.
        record("drawConnectedLines", name, points.empty() ? TwoFloats{} : points.front(),
               {static_cast<float>(points.size()), 0}, colours.empty() ? ThreeFloats{} : colours.front(), 1.0f);
    }
    void fillRect(const TwoFloats& position, const TwoFloats& size, const ThreeFloats& colour, float alpha) override {
        record("fillRect", L"", position, size, colour, alpha);
    }
    void fillGradientRect(const TwoFloats& position, const TwoFloats& size, const ThreeFloats& top, const ThreeFloats&,
                          float topAlpha, float) override {
        // Only the top colour and alpha are recorded.
        record("fillGradientRect", L"", position, size, top, topAlpha);
    }
    // The offset or factors go in size; position stays zero.
    void translate(const TwoFloats& offset) override { record("translate", L"", {}, offset); }
    void scale(const TwoFloats& factors) override { record("scale", L"", {}, factors); }
    void rotate(float angle, const TwoFloats& centre) override {
        record("rotate", L"", centre);
        calls.back().angle = angle;
    }
    void setViewport(const TwoFloats& position, const TwoFloats& size) override {
        record("setViewport", L"", position, size);
    }
    void resetViewport() override { record("resetViewport", L""); }
    void bindFrameBuffer() override { record("bindFrameBuffer", L""); }
    void unbindFrameBuffer() override { record("unbindFrameBuffer", L""); }
    // Reports every feature as unsupported, so code asking steers away from optional paths.
    bool canSupport(Feature) override { return false; }
    const float* getDrawingAreaSize() override { return area; }
    const float* getWindowSize() override { return window; }
    // Null for any image never loaded singly or already released.
    const ImageInfo* getImage(const std::wstring& name) override {
        auto found = images.find(name);
        return found == images.end() ? nullptr : &found->second;
    }

private:
    // Angle starts at 0; calls that need it write it into calls.back() right after recording.
    void record(const std::string& op, const std::wstring& name, TwoFloats position = {}, TwoFloats size = {},
                ThreeFloats colour = {}, float alpha = 1.0f) {
        calls.push_back(Call{op, name, position, size, colour, alpha, 0.0f});
    }
};
