#include "drawing/SpriteList.h"

uint32_t SpriteList::picture(const wchar_t* name) {
    for (size_t i = 0; i < names.size(); ++i) {
        // The address alone could be a freed string's: the name must match too.
        if (lastAddress[i] == name && names[i] == name) return static_cast<uint32_t>(i);
    }
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            lastAddress[i] = name;
            return static_cast<uint32_t>(i);
        }
    }
    names.emplace_back(name);
    lastAddress.push_back(name);
    return static_cast<uint32_t>(names.size() - 1);
}
