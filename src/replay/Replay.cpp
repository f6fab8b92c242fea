/*
 * Writes and reads a match replay as a text file: a version line, the match settings, the four
 * seats, the input events and periodic world hashes, then an end line holding a 64-bit checksum of
 * everything before it. serialise writes the lines in the same fixed order parse expects; parse
 * first checks the end line and checksum, then reads each line strictly, refusing any field that
 * is malformed, out of range or out of order. load reads the file at its measured size and hands
 * it to parse, save writes the text in one atomic step, and lastMatchPath names where the last
 * match is kept.
 */
#include "src/replay/Replay.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "helper/GameHooks.h"
#include "helper/UTF8File.h"
#include "platform/FileSystem.h"
#include "platform/SystemError.h"

namespace {
// Version 3: the world draws from a random stream of its own, so whether it snowed is no longer recorded;
// each seat carries its handicap and the match says whether it began with the countdown.
const char* const kHeaderStem = "Rumblor! replay ";
// parse accepts only this exact version; any other one is reported by its number.
const char* const kVersion = "3";
// Ten hours of play; anything longer is not a match this program recorded.
constexpr int kMaxUpdates = 60 * 60 * 60 * 10;
// Upper bound on a decoded name's length; longer names fail to parse.
constexpr size_t kMaxNameLength = 64;
// The only generator names parse accepts.
const wchar_t* const kGenerators[] = {L"NullGenerator", L"OriginalGenerator", L"GradedGenerator", L"MADGenerator"};

/// FNV-1a, 64 bits, of every byte before the end line.
uint64_t checksum(const char* data, size_t size) {
    // Each byte is folded in with XOR and then a multiply, so any changed, missing or extra byte
    // changes the result.
    uint64_t value = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i) {
        value ^= static_cast<unsigned char>(data[i]);
        value *= 1099511628211ull;
    }
    return value;
}

/// Names go into the file as printable ASCII: other characters, '%' and '-' as "%" and six hex digits,
/// and the empty name as "-", so every field is one blank-free word.
std::string encodeName(const std::wstring& name) {
    // The empty name is written as "-", which encoded text never contains because '-' itself is
    // escaped.
    if (name.empty()) return "-";
    std::string out;
    for (wchar_t c : name) {
        // Printable characters other than space, '%' and '-' are kept as they are; "a-b" becomes
        // "a%00002Db".
        if (c > 0x20 && c < 0x7F && c != L'%' && c != L'-') {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "%%%06X", static_cast<unsigned>(c) & 0xFFFFFFu);
            out += buffer;
        }
    }
    return out;
}

bool decodeName(const std::string& word, std::wstring& out) {
    out.clear();
    if (word == "-") return true;
    for (size_t i = 0; i < word.size();) {
        if (word[i] != '%') {
            out += static_cast<wchar_t>(static_cast<unsigned char>(word[i]));
            ++i;
            continue;
        }
        unsigned code = 0;
        // Every escape needs '%' plus six hex digits, all of which must parse; values above
        // 0x10FFFF are refused.
        if (i + 7 > word.size()) return false;
        auto [end, fault] = std::from_chars(word.data() + i + 1, word.data() + i + 7, code, 16);
        if (fault != std::errc() || end != word.data() + i + 7 || code > 0x10FFFF) return false;
        out += static_cast<wchar_t>(code);
        i += 7;
    }
    // "-" alone gives the empty name, but a decoded result must be 1 to 64 characters.
    return !out.empty() && out.size() <= kMaxNameLength;
}

// A float is stored as the hex of its bits, so it reads back exactly: 1.0f is written as
// "3F800000".
std::string floatBits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, "%08X", bits);
    return buffer;
}

std::string hex64(uint64_t value) {
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%016llX", static_cast<unsigned long long>(value));
    return buffer;
}

/// Reads the words of one line strictly: numbers in full, nothing left over.
class Line {
public:
    // Splits on each single space, so "seed 5" gives two words, while a doubled or trailing space
    // adds an empty word, which changes the word count and fails the line.
    Line(const std::string& text, int number) : number(number) {
        size_t start = 0;
        while (start <= text.size()) {
            size_t blank = text.find(' ', start);
            if (blank == std::string::npos) blank = text.size();
            words.push_back(text.substr(start, blank - start));
            start = blank + 1;
        }
    }
    size_t size() const { return words.size(); }
    const std::string& word(size_t i) const { return words[i]; }
    // The whole word must be a decimal number within low..high; signs, spaces and trailing
    // characters fail.
    bool integer(size_t i, long long low, long long high, long long& out) const {
        if (i >= words.size() || words[i].empty()) return false;
        const std::string& w = words[i];
        auto [end, fault] = std::from_chars(w.data(), w.data() + w.size(), out, 10);
        return fault == std::errc() && end == w.data() + w.size() && out >= low && out <= high;
    }
    bool unsignedHex(size_t i, size_t digits, uint64_t& out) const {
        if (i >= words.size() || words[i].size() != digits) return false;
        const std::string& w = words[i];
        auto [end, fault] = std::from_chars(w.data(), w.data() + w.size(), out, 16);
        return fault == std::errc() && end == w.data() + w.size();
    }
    // Eight hex digits taken as float bits; NaN, infinities and values outside low..high are
    // refused.
    bool number01(size_t i, float low, float high, float& out) const {
        uint64_t bits = 0;
        if (!unsignedHex(i, 8, bits)) return false;
        const auto narrow = static_cast<uint32_t>(bits);
        std::memcpy(&out, &narrow, sizeof out);
        return std::isfinite(out) && out >= low && out <= high;
    }
    int number;

private:
    std::vector<std::string> words;
};

// Prefixes an error with its line number.
std::wstring at(int line, const std::wstring& what) {
    return L"line " + std::to_wstring(line) + L": " + what;
}
} // namespace

// The lines are written in the order parse reads them; the checksum covers the whole text built so
// far.
std::string Replay::serialise() const {
    std::ostringstream out;
    out << kHeaderStem << kVersion << '\n';
    out << "seed " << seed << '\n';
    out << "players " << players << '\n';
    out << "generator " << encodeName(generator) << '\n';
    out << "pickups " << maxPickups << '\n';
    out << "shake " << floatBits(screenShake) << '\n';
    out << "background " << floatBits(backgroundFlash) << '\n';
    out << "border " << floatBits(borderFlash) << '\n';
    out << "snowDensity " << floatBits(snowflakeDensity) << '\n';
    out << "osc " << (osc ? 1 : 0) << '\n';
    for (size_t i = 0; i < seats.size(); ++i)
        out << "seat " << i << ' ' << (seats[i].computer ? 1 : 0) << ' ' << seats[i].level << ' ' << seats[i].handicap
            << '\n';
    out << "countdown " << (countdown ? 1 : 0) << '\n';
    out << "updates " << updates << '\n';
    for (const Event& e : events) {
        out << "e " << e.update << ' ';
        switch (e.kind) {
        case Event::Kind::Press:
        case Event::Kind::Release:
            out << (e.kind == Event::Kind::Press ? 'p' : 'r') << ' ' << encodeName(e.action) << ' '
                << encodeName(e.keyName) << ' ' << e.modifier;
            break;
        case Event::Kind::Axis: out << "a " << encodeName(e.action) << ' ' << floatBits(e.value); break;
        case Event::Kind::Seat: out << "s " << e.modifier << ' ' << (e.computer ? 1 : 0) << ' ' << e.level; break;
        }
        out << '\n';
    }
    for (const Hash& h : hashes) out << "h " << h.update << ' ' << hex64(h.value) << '\n';
    std::string text = out.str();
    return text + endLine(text);
}

// The checksum line parse looks for last in the file.
std::string Replay::endLine(const std::string& body) {
    return "end " + hex64(checksum(body.data(), body.size())) + "\n";
}

// Starts from a default replay, so a failed parse leaves no fields of an earlier value in out.
// Each failure sets error and returns false.
bool Replay::parse(const std::string& bytes, Replay& out, std::wstring& error) {
    out = Replay();
    // The last line carries the checksum of everything before it: a cut or changed file fails here.
    if (bytes.empty()) {
        error = L"the file is empty";
        return false;
    }
    if (bytes.back() != '\n') {
        error = L"the file is cut short (no final line)";
        return false;
    }
    // The search starts before the final newline, so it finds the newline that ends the body; for
    // a one-line file the body is empty.
    const size_t lastStart = bytes.rfind('\n', bytes.size() - 2);
    const size_t bodySize = lastStart == std::string::npos ? 0 : lastStart + 1;
    const std::string last = bytes.substr(bodySize, bytes.size() - 1 - bodySize);
    uint64_t stored = 0;
    Line endLine(last, 0);
    if (endLine.size() != 2 || endLine.word(0) != "end" || !endLine.unsignedHex(1, 16, stored)) {
        error = L"the file is cut short (no end line)";
        return false;
    }
    if (stored != checksum(bytes.data(), bodySize)) {
        error = L"the file has been changed or damaged (checksum mismatch)";
        return false;
    }

    // Lines are taken one at a time from the bytes: a large file is not held twice.
    size_t cursor = 0;
    int lineNumber = 0;
    std::string text;
    // Hands out body lines one at a time into text; the end line is never reached because cursor
    // stops at bodySize.
    auto nextLine = [&]() -> bool {
        if (cursor >= bodySize) return false;
        const size_t end = bytes.find('\n', cursor);
        text.assign(bytes, cursor, end - cursor);
        cursor = end + 1;
        ++lineNumber;
        return true;
    };
    // Reads the next line and checks its first word and word count. The line is kept in a
    // per-thread vector, so the pointer it returns is valid only until the next call.
    auto expect = [&](const char* key, size_t words, Line*& line) -> bool {
        static thread_local std::vector<Line> held;
        if (!nextLine()) {
            error = L"the file ends before its \"" + std::wstring(key, key + std::strlen(key)) + L"\" line";
            return false;
        }
        held.assign(1, Line(text, lineNumber));
        line = &held[0];
        if (line->size() != words || line->word(0) != key) {
            error = at(line->number, L"expected \"" + std::wstring(key, key + std::strlen(key)) + L"\"");
            return false;
        }
        return true;
    };

    const std::string stem = kHeaderStem;
    if (!nextLine() || text != stem + kVersion) {
        // A first line that starts with the header is reported as another version when the rest is
        // 1 to 7 characters; anything else is not a replay.
        if (text.compare(0, stem.size(), stem) == 0 && text.size() > stem.size() && text.size() < stem.size() + 8) {
            const std::string version = text.substr(stem.size());
            error = L"a replay of version " + std::wstring(version.begin(), version.end()) +
                    L"; this program plays version " + std::wstring(kVersion, kVersion + 1) + L" only";
        } else {
            error = L"not a replay of this game (unknown first line)";
        }
        return false;
    }
    Line* line = nullptr;
    long long number = 0;
    if (!expect("seed", 2, line)) return false;
    // The comma expression sets error and then returns false.
    if (!line->integer(1, INT32_MIN, INT32_MAX, number)) return error = at(line->number, L"bad seed"), false;
    out.seed = static_cast<int32_t>(number);
    if (!expect("players", 2, line)) return false;
    if (!line->integer(1, 2, 4, number)) return error = at(line->number, L"players must be 2 to 4"), false;
    out.players = static_cast<int>(number);
    if (!expect("generator", 2, line)) return false;
    bool known = decodeName(line->word(1), out.generator);
    bool listed = false;
    for (const wchar_t* name : kGenerators) listed |= known && out.generator == name;
    if (!listed) return error = at(line->number, L"unknown pickup generator"), false;
    if (!expect("pickups", 2, line)) return false;
    if (!line->integer(1, 1, 4, number)) return error = at(line->number, L"pickups must be 1 to 4"), false;
    out.maxPickups = static_cast<int>(number);
    struct Setting {
        const char* key;
        float* value;
    };
    const Setting settings[] = {{"shake", &out.screenShake},
                                {"background", &out.backgroundFlash},
                                {"border", &out.borderFlash},
                                {"snowDensity", &out.snowflakeDensity}};
    for (const Setting& setting : settings) {
        if (!expect(setting.key, 2, line)) return false;
        if (!line->number01(1, 0.0f, 1.0f, *setting.value))
            return error = at(line->number, L"setting out of range"), false;
    }
    if (!expect("osc", 2, line)) return false;
    if (!line->integer(1, 0, 1, number)) return error = at(line->number, L"flag must be 0 or 1"), false;
    out.osc = number == 1;
    // Exactly four seat lines, indexed 0 to 3 in order, with level 0..2 and handicap 50..150.
    for (int i = 0; i < 4; ++i) {
        long long index = 0, computer = 0, level = 0, handicap = 0;
        if (!expect("seat", 5, line)) return false;
        if (!line->integer(1, i, i, index) || !line->integer(2, 0, 1, computer) || !line->integer(3, 0, 2, level) ||
            !line->integer(4, 50, 150, handicap))
            return error = at(line->number, L"bad seat"), false;
        out.seats[static_cast<size_t>(i)] = {computer == 1, static_cast<int>(level), static_cast<int>(handicap)};
    }
    if (!expect("countdown", 2, line)) return false;
    if (!line->integer(1, 0, 1, number)) return error = at(line->number, L"flag must be 0 or 1"), false;
    out.countdown = number == 1;
    if (!expect("updates", 2, line)) return false;
    if (!line->integer(1, 0, kMaxUpdates, number)) return error = at(line->number, L"bad number of updates"), false;
    out.updates = static_cast<int>(number);

    int lastEvent = 0;
    int lastHash = 0;
    // The events are counted first, so their list is made once at its full size.
    size_t eventLines = 0;
    // Counts the body lines from here on that begin with "e ", searching from the newline just
    // before the cursor so the first such line is found too.
    for (size_t found = bytes.find("\ne ", cursor - 1); found != std::string::npos && found < bodySize;
         found = bytes.find("\ne ", found + 1))
        ++eventLines;
    out.events.reserve(eventLines);
    while (nextLine()) {
        Line l(text, lineNumber);
        // Event lines are told apart by their first and third words together: "e 120 p …" gives
        // "ep".
        const std::string kind = l.size() >= 3 ? l.word(0) + l.word(2) : l.word(0);
        long long update = 0;
        if (l.word(0) == "e") {
            // Event updates may repeat but never go back, and may not pass the recorded number of
            // updates.
            if (!l.integer(1, lastEvent, out.updates, update))
                return error = at(l.number, L"event update out of order or range"), false;
            lastEvent = static_cast<int>(update);
            Event e;
            e.update = lastEvent;
            if (kind == "ep" || kind == "er") {
                long long modifier = 0;
                if (l.size() != 6 || !decodeName(l.word(3), e.action) || !decodeName(l.word(4), e.keyName) ||
                    !l.integer(5, 0, 4, modifier))
                    return error = at(l.number, L"bad key event"), false;
                e.kind = kind == "ep" ? Event::Kind::Press : Event::Kind::Release;
                e.modifier = static_cast<int>(modifier);
            } else if (kind == "ea") {
                if (l.size() != 5 || !decodeName(l.word(3), e.action) || !l.number01(4, -1.0f, 1.0f, e.value))
                    return error = at(l.number, L"bad axis event"), false;
                e.kind = Event::Kind::Axis;
            } else if (kind == "es") {
                long long seat = 0, computer = 0, level = 0;
                if (l.size() != 6 || !l.integer(3, 0, 3, seat) || !l.integer(4, 0, 1, computer) ||
                    !l.integer(5, 0, 2, level))
                    return error = at(l.number, L"bad seat event"), false;
                e.kind = Event::Kind::Seat;
                e.modifier = static_cast<int>(seat);
                e.computer = computer == 1;
                e.level = static_cast<int>(level);
            } else {
                return error = at(l.number, L"unknown event"), false;
            }
            out.events.push_back(e);
        } else if (l.word(0) == "h") {
            uint64_t value = 0;
            // Hash updates must rise strictly, be multiples of kHashInterval and not pass the
            // number of updates.
            if (l.size() != 3 || !l.integer(1, lastHash + 1, out.updates, update) || update % kHashInterval != 0 ||
                !l.unsignedHex(2, 16, value))
                return error = at(l.number, L"bad world hash"), false;
            lastHash = static_cast<int>(update);
            out.hashes.push_back({lastHash, value});
        } else {
            return error = at(l.number, L"unknown line"), false;
        }
    }
    return true;
}

bool Replay::load(const FilePath& path, Replay& out, std::wstring& error) {
    std::string native;
    UTF8File::wstringToChar(path.getPath(), native);
    std::error_code code;
    // The size is measured first, so files over kMaxFileBytes are refused before any reading.
    const uintmax_t size = std::filesystem::file_size(native, code);
    if (code) {
        error = L"cannot read the file";
        return false;
    }
    if (size > kMaxFileBytes) {
        error = L"the file is too large for a replay";
        return false;
    }
    // Read at the size found, not grown a piece at a time: a large file is not held twice over.
    std::ifstream in(native, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // The string is cut to the bytes actually read; only a read failure other than reaching the
    // end of the file is an error.
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (!in && !in.eof()) {
        error = L"cannot read the file";
        return false;
    }
    return parse(bytes, out, error);
}

bool Replay::save(const FilePath& path, std::string& reason) const {
    // A missing folder is made first so the first save to a new place can succeed.
    if (!path.getParent().exists()) path.getParent().createDirectory();
    std::string native;
    UTF8File::wstringToChar(path.getPath(), native);
    // A full disk or a size limit fails the write: the temporary is removed and the old replay stays.
    if (!platform::writeFileAtomically(native, serialise())) {
        reason = platform::lastErrorText();
        return false;
    }
    return true;
}

// The file sits in a folder named after the game's title under the application data folder.
FilePath Replay::lastMatchPath() {
    return FilePath::getApplicationDataDirectory().append(gameHooks().title).append(L"last-match.replay");
}
