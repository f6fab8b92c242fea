#pragma once

#include <string>

/// The one-line debug console: typed effect names are applied to the running match.
class DebugConsole {
public:
    enum class Outcome { Edited, Closed, Submitted };

    void open() {
        text = L">";
        isOpenFlag = true;
    }
    void close() { isOpenFlag = false; }
    bool isOpen() const { return isOpenFlag; }
    /// The line as shown, beginning with ">".
    const std::wstring& getText() const { return text; }
    /// What was typed after the ">".
    std::wstring getCommand() const { return text.substr(1); }

    /// Edits the line with one key; "Return" submits (and closes), "Escape" closes.
    Outcome handleKey(const std::wstring& keyName, int modifier);

private:
    std::wstring text = L">";
    bool isOpenFlag = false;
};
