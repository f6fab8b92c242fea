#pragma once

#include <string>

/// A picture built into the program as one PNG file, loaded by the loading screen as a
/// single image under the name it reports.
class SingleImage {
public:
    SingleImage(const unsigned char* pngData, int pngSize) : data(pngData), dataSize(pngSize) {}
    virtual ~SingleImage() = default;

    /// The name the drawer registers the picture under.
    virtual std::wstring getName() const = 0;
    /// The PNG file's bytes.
    const unsigned char* getData() const { return data; }
    /// The PNG file's length in bytes.
    int getDataSize() const { return dataSize; }

private:
    const unsigned char* data;
    int dataSize;
};
