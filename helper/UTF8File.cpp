/*
 * Reads or writes UTF-8 text files that begin with a byte-order mark. An object opens its stream
 * lazily on its first readLine or writeString, and that first call fixes the mode. Once opening
 * fails, failed stays set and later calls do nothing. writeWholeFile bypasses the stream and hands
 * the complete bytes to the platform's atomic write. isMissingOrEmpty decides whether a settings
 * file counts as absent. The hand-written converters between wide strings and UTF-8 serve both
 * paths.
 */
#include "helper/UTF8File.h"

#include <bit>

#include "helper/DebugLog.h"
#include "platform/FileSystem.h"
#include "platform/SystemError.h"

namespace {
const wchar_t* const kSource = L"helper/UTF8File.cpp";
// A longer line comes back in pieces of this many bytes, and the next call continues with the
// rest. A line of exactly this length followed by '\n' therefore yields an extra empty line.
const size_t kMaxLineBytes = 16383;
const char kByteOrderMark[3] = {'\xEF', '\xBB', '\xBF'};
} // namespace

UTF8File::~UTF8File() {
    if (stream.is_open()) stream.close();
}

void UTF8File::setFilePath(const FilePath& path) {
    if (!filePath.empty()) {
        DEBUG_LOG(kSource, 71,
                  L"UTF8File::setFilePath(): filePath is not empty. Are you sure you haven't already started "
                  L"writing to a file?");
    }
    filePath = path;
}

void UTF8File::writeString(const std::wstring& text, bool flush) {
    // initStream sets open even when it fails, so the stream is opened at most once. A writeString
    // after a readLine never reopens the file for writing.
    if (!open) initStream(false);
    if (failed) return;
    std::string bytes;
    wstringToChar(text, bytes);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (flush) stream.flush();
}

bool UTF8File::readLine(std::wstring& line) {
    if (!open) initStream(true);
    // Returning true on failure ends a reader's loop at once, with `line` left as the caller
    // passed it.
    if (failed) return true;
    std::string bytes;
    bool sawNewline = false;
    int c;
    while (bytes.size() < kMaxLineBytes && (c = stream.get()) != std::char_traits<char>::eof()) {
        if (c == '\n') {
            sawNewline = true;
            break;
        }
        bytes.push_back(static_cast<char>(c));
    }
    // Drops one '\r' so files with CRLF line ends read the same as LF files.
    if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    line.clear();
    if (!bytes.empty()) charToWstring(bytes, line);
    // A last line without a line end is still a line: report the end only when
    // nothing was left to read.
    bool atEnd = stream.eof() || stream.bad();
    // For a file holding "a\nb", the first call gives "a" and false, the second "b" and false, and
    // the third an empty line and true.
    return atEnd && !sawNewline && bytes.empty();
}

void UTF8File::checkParentDir(const FilePath& filePath) {
    FilePath parent = filePath.getParent();
    if (parent.exists() || parent == filePath) return;
    DEBUG_LOG(kSource, 389, L"UTF8File: !filePath.getParent().exists()");
    // A fresh account may lack the settings folder's own parent too: create every missing level.
    std::vector<FilePath> missing;
    // Walks outward from the parent, collecting each missing level. The self-parent check stops
    // the walk at the top of the path.
    for (FilePath level = parent; !level.empty() && !level.exists(); level = level.getParent()) {
        missing.push_back(level);
        if (level.getParent() == level) break;
    }
    bool created = true;
    // Creates the outermost level first, so each folder's parent exists when it is made. Creation
    // stops at the first failure.
    for (auto it = missing.rbegin(); it != missing.rend() && created; ++it) created = it->createDirectory();
    if (created) {
        DEBUG_LOG(kSource, 396, L"UTF8File: Created parent dir: " << parent.getPath());
    } else {
        DEBUG_LOG(kSource, 393, L"UTF8File: checkParentDir() could not create parent dir: " << parent.getPath());
    }
}

void UTF8File::initStream(bool forReading) {
    if (failed) return;
    open = true;
    // Only writing creates missing folders; reading a file whose folder is missing just fails.
    if (!forReading) checkParentDir(filePath);
    std::string path;
    if (!filePath.empty()) wstringToChar(filePath.getPath(), path);
    if (path.empty()) {
        failed = true;
        DEBUG_LOG(kSource, 347, L"UTF8File: initStream(), filePath is empty");
        return;
    }
    if (forReading) {
        stream.open(path, std::ios::in | std::ios::binary);
        char mark[3] = {0, 0, 0};
        stream.read(mark, 3);
        // A file shorter than three bytes, or one without the mark, sets eof or fail here.
        // Clearing the flags and seeking to 0 lets those bytes be read as text; a 2-byte file "ab"
        // still reads as "ab".
        if (stream.gcount() == 3 && mark[0] == kByteOrderMark[0] && mark[1] == kByteOrderMark[1] &&
            mark[2] == kByteOrderMark[2]) {
            // skipped
        } else if (stream.is_open()) {
            stream.clear();
            stream.seekg(0);
        }
    } else {
        stream.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
        stream.write(kByteOrderMark, 3);
    }
    if (!stream.is_open() || stream.fail() || stream.bad()) {
        failed = true;
        DEBUG_LOG(kSource, 380, L"UTF8File: Could not open file: " << filePath.getPath());
    }
}

bool UTF8File::writeWholeFile(const FilePath& path, const std::wstring& text) {
    std::string target;
    if (!path.empty()) wstringToChar(path.getPath(), target);
    if (target.empty()) {
        DEBUG_LOG(kSource, 347, L"UTF8File: initStream(), filePath is empty");
        return false;
    }
    checkParentDir(path);
    std::string bytes(kByteOrderMark, sizeof(kByteOrderMark));
    std::string body;
    // Empty text still leaves the three mark bytes, and isMissingOrEmpty does not count a 3-byte
    // file as empty.
    if (!text.empty()) wstringToChar(text, body);
    bytes += body;
    if (!platform::writeFileAtomically(target, bytes)) {
        DEBUG_LOG(kSource, 380,
                  L"UTF8File: Could not write file: " << path.getPath() << L": " << platform::lastErrorText());
        return false;
    }
    return true;
}

bool UTF8File::isMissingOrEmpty(const FilePath& path) {
    if (path.empty()) return true;
    std::string target;
    wstringToChar(path.getPath(), target);
    // A folder, pipe or device in the file's place is the player's: it is not missing, and never written over.
    if (platform::pathExists(target) && !platform::isRegularFile(target)) return false;
    // Zero bytes is what an interrupted or failed first write leaves: write it again.
    return platform::fileSize(target) <= 0;
}

void UTF8File::wstringToChar(const std::wstring& text, std::string& bytes) {
    bytes.clear();
    for (wchar_t wc : text) {
        // wchar_t holds a 32-bit code point here: its bits are the code, whatever its sign.
        uint32_t c = std::bit_cast<uint32_t>(wc);
        // Surrogates and values above U+10FFFF become U+FFFD, which is written as three bytes.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            bytes.push_back(static_cast<char>(0xC0 | (c >> 6)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            bytes.push_back(static_cast<char>(0xE0 | (c >> 12)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            bytes.push_back(static_cast<char>(0xF0 | (c >> 18)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    if (bytes.empty()) DEBUG_LOG(kSource, 237, L"UTF8File: wstringToChar(); string is empty");
}

void UTF8File::charToWstring(const std::string& bytes, std::wstring& text) {
    // Malformed input (overlong forms, surrogates, values above U+10FFFF, cut sequences) becomes
    // one U+FFFD per maximal bad subsequence, as the Unicode standard recommends; the byte that
    // breaks a sequence starts the next one.
    std::wstring result;
    size_t i = 0;
    const size_t n = bytes.size();
    // A zero byte ends the conversion, and everything after it is ignored.
    while (i < n && bytes[i] != '\0') {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            result.push_back(static_cast<wchar_t>(b));
            ++i;
            continue;
        }
        size_t extra = 0;
        // This range applies only to the first continuation byte, and it is reset to 80..BF after
        // that byte. This is how overlong forms, surrogates and values above U+10FFFF are rejected
        // at their second byte.
        unsigned char lower = 0x80, upper = 0xBF;
        uint32_t c = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            c = b & 0x0F;
            if (b == 0xE0) lower = 0xA0; // below: overlong
            if (b == 0xED) upper = 0x9F; // above: surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            c = b & 0x07;
            if (b == 0xF0) lower = 0x90; // below: overlong
            if (b == 0xF4) upper = 0x8F; // above: beyond U+10FFFF
        } else {
            result.push_back(static_cast<wchar_t>(0xFFFD));
            ++i;
            continue;
        }
        size_t j = 1;
        for (; j <= extra && i + j < n; ++j) {
            const unsigned char cont = static_cast<unsigned char>(bytes[i + j]);
            if (cont < lower || cont > upper) break;
            c = (c << 6) | (cont & 0x3F);
            lower = 0x80;
            upper = 0xBF;
        }
        // For ED A0 80 (a surrogate), A0 breaks at j = 1, giving U+FFFD and advancing one byte; A0
        // and 80 then each give another, three in all. For E2 82 41, the 41 breaks the sequence,
        // giving one U+FFFD, and 41 is then read as 'A'.
        if (j <= extra) {
            result.push_back(static_cast<wchar_t>(0xFFFD));
            i += j;
            continue;
        }
        result.push_back(static_cast<wchar_t>(c));
        i += extra + 1;
    }
    // `text` is left untouched, not cleared, when nothing was decoded.
    if (result.empty()) {
        DEBUG_LOG(kSource, 157, L"UTF8File::charToWstring(): string is empty.");
        return;
    }
    text = result;
}
