#pragma once

/// Base of the game's data shared by all states; the application holds it under this type.
class GlobalData {
public:
    virtual ~GlobalData() = default;
};
