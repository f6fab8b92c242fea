// UTF-8 decoding and encoding: whatever the bytes, the decoder yields only scalar values, and
// what it yields survives encoding and decoding again unchanged.
#include <cstdint>
#include <string>

#include "helper/UTF8File.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::wstring decoded;
    UTF8File::charToWstring(bytes, decoded);
    for (wchar_t c : decoded) {
        const auto value = static_cast<uint32_t>(c);
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) __builtin_trap();
    }
    if (decoded.size() > bytes.size()) __builtin_trap(); // at most one character per byte
    std::string encoded;
    UTF8File::wstringToChar(decoded, encoded);
    std::wstring again;
    UTF8File::charToWstring(encoded, again);
    if (again != decoded) __builtin_trap();
    // Valid input (no replacement character made) encodes back to the same bytes.
    if (decoded.find(wchar_t(0xFFFD)) == std::wstring::npos && bytes.find('\0') == std::string::npos &&
        encoded != bytes)
        __builtin_trap();
    return 0;
}
