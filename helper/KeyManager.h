#pragma once

#include <map>
#include <string>
#include <vector>

#include "helper/FilePath.h"

/// Ties input names ("w", "Joy0Button7") to action names ("P3Up", "Restart").
/// Reads "keyconfig.txt" when built and writes it when destroyed if it was missing.
class KeyManager {
public:
    /// Path of "keyconfig.txt" for this user.
    static FilePath defaultPath();

    explicit KeyManager(FilePath path = defaultPath());
    virtual ~KeyManager();
    KeyManager(const KeyManager&) = delete;
    KeyManager& operator=(const KeyManager&) = delete;

    /// Adds keyName → action; with onlyIfUnbound, after a file was read, only for an action with no binding yet.
    void bind(const std::wstring& action, const std::wstring& keyName, bool onlyIfUnbound);
    /// Replaces `actions` with the actions bound to keyName, in the order they were bound.
    void getActions(const std::wstring& keyName, std::vector<std::wstring>& actions) const;
    /// Bindings from the lines of a "keyconfig.txt" ("action key", or a key that is its own action), as if the
    /// file held them: what reading the file does after opening it. Nothing is written at the end.
    void readLines(const std::vector<std::wstring>& lines);
    /// Whether the bindings came from defaults (no file at start).
    bool isCreatedFromDefaults() const { return createdFromDefaults; }
    const std::multimap<std::wstring, std::wstring>& getBindings() const { return bindings; }
    /// Removes the one binding keyName → action; false when there is none.
    bool unbind(const std::wstring& keyName, const std::wstring& action);
    /// Forgets every binding, so that the defaults bound next all apply as on a first run.
    void clear();
    /// Writes "keyconfig.txt" now, whole: a reader finds the old file or the new one, never half of one.
    bool save() const;
    const FilePath& getPath() const { return path; }

private:
    void read();

    FilePath path;
    std::multimap<std::wstring, std::wstring> bindings;
    bool createdFromDefaults = false;
};
