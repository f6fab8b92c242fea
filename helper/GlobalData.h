#pragma once

#include <string>

/// Base of the game's data shared by all states; the application holds it under this type.
class GlobalData {
public:
    virtual ~GlobalData() = default;
    /// A pad was connected: the slot whose "Joy<n>" names it takes, or -1 to leave the choice to the application.
    virtual int padConnected(const std::wstring& name) {
        (void)name;
        return -1;
    }
    /// The pad in that slot is gone.
    virtual void padDisconnected(int slot) { (void)slot; }
};
