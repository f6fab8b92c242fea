/*
 * Gives each test a unique folder under the system temp directory and redirects HOME and
 * XDG_CONFIG_HOME into its home and config subfolders, so settings code writes only there. The
 * destructor puts both variables back and deletes the whole tree, so a TempFolder should outlive
 * every file handle opened inside it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

/// A fresh folder for one test, removed afterwards; also points $HOME and
/// $XDG_CONFIG_HOME into it so settings files never touch the user's.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rumblor-test-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX suffix in place, which is why it gets the string's
        // writable buffer.
        path = mkdtemp(pattern.data());
        oldHome = getenvOr("HOME");
        oldConfig = getenvOr("XDG_CONFIG_HOME");
        setenv("HOME", (path + "/home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (path + "/config").c_str(), 1);
        std::filesystem::create_directories(path + "/home");
        std::filesystem::create_directories(path + "/config");
    }
    ~TempFolder() {
        // A variable that was unset before comes back set to an empty string, because getenvOr
        // maps unset to "".
        setenv("HOME", oldHome.c_str(), 1);
        setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1);
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path, ignored);
    }

    std::string file(const std::string& name) const { return path + "/" + name; }
    std::wstring wfile(const std::string& name) const {
        std::string f = file(name);
        // The path is widened one byte per character, so only ASCII paths convert faithfully.
        return std::wstring(f.begin(), f.end());
    }
    static std::string read(const std::string& file) {
        // A missing or unreadable file yields an empty string.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void write(const std::string& file, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }

    std::string path;

private:
    static std::string getenvOr(const char* name) {
        const char* v = std::getenv(name);
        return v ? v : "";
    }
    std::string oldHome;
    std::string oldConfig;
};
