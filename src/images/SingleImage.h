#pragma once

#include <cstdint>
#include <string>

#include "helper/BuiltInImage.h"

/// An effect's picture built into the program as one PNG file; the loading screen loads
/// it as a single image under the name it reports.
class SingleImage : public BuiltInImage {
public:
    SingleImage(const unsigned char* pngData, int pngSize) : data(pngData), dataSize(pngSize) {}

    const uint8_t* getData() const override { return data; }
    int getDataSize() const override { return dataSize; }

private:
    const uint8_t* data;
    int dataSize;
};
