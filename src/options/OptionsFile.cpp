#include "src/options/OptionsFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "helper/GameHooks.h"
#include "helper/DebugLog.h"
#include "helper/UTF8File.h"
#include "src/RumblorGlobalData.h"
#include "src/options/OptionsLayout.h"

namespace {
const wchar_t* const kSource = L"src/options/OptionsFile.cpp";

/// One kept option: its name in the file, how its value is written and how a value is taken back.
struct OptionField {
    const wchar_t* name;
    std::wstring (*write)(const RumblorGlobalData& data);
    /// False when the value is not one this option can have.
    bool (*read)(const std::wstring& value, RumblorGlobalData& data);
    /// When given: the option is left out of the file while it holds its default, so that a file written by this
    /// build stays readable by older ones (which refuse a name they do not know) unless the option is used.
    bool (*isDefault)(const RumblorGlobalData& data) = nullptr;
};

std::string narrow(const std::wstring& text) {
    std::string bytes;
    for (wchar_t c : text) {
        if (c < 0x21 || c > 0x7E) return {}; // values are plain ASCII words and numbers
        bytes.push_back(static_cast<char>(c));
    }
    return bytes;
}

/// The shortest text that reads back as the same float.
std::wstring formatFloat(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::wstring(buffer, result.ptr);
}

bool parseFraction(const std::wstring& text, float& value) {
    const std::string bytes = narrow(text);
    if (bytes.empty()) return false;
    auto result = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    return result.ec == std::errc() && result.ptr == bytes.data() + bytes.size() && std::isfinite(value) &&
           value >= 0.0f && value <= 1.0f;
}

bool parseWhole(const std::wstring& text, int low, int high, int& value) {
    const std::string bytes = narrow(text);
    if (bytes.empty()) return false;
    auto result = std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    return result.ec == std::errc() && result.ptr == bytes.data() + bytes.size() && value >= low && value <= high;
}

template <float RumblorGlobalData::*member>
std::wstring writeFraction(const RumblorGlobalData& data) {
    return formatFloat(data.*member);
}

template <float RumblorGlobalData::*member>
bool readFraction(const std::wstring& value, RumblorGlobalData& data) {
    float parsed = 0.0f;
    if (!parseFraction(value, parsed)) return false;
    data.*member = parsed;
    return true;
}

const wchar_t* const kLevelWords[] = {L"easy", L"normal", L"hard"};

/// A seat is kept as who plays it and the computer's level ("computer normal", "keyboard easy").
template <int seatIndex>
std::wstring writeSeat(const RumblorGlobalData& data) {
    const SeatTable::Seat& seat = data.seats.seat(seatIndex);
    const wchar_t* who = seat.controller == SeatTable::Controller::Keyboard ? L"keyboard"
                         : seat.controller == SeatTable::Controller::Pad    ? L"pad"
                                                                            : L"computer";
    return std::wstring(who) + L" " + kLevelWords[std::clamp(seat.level, SeatTable::kEasy, SeatTable::kHard)];
}

// Pads are not there yet when the options are read: a pad's seat waits with the computer until a pad
// connects and takes it again, as at first start.
template <int seatIndex>
bool readSeat(const std::wstring& value, RumblorGlobalData& data) {
    const size_t blank = value.find(L' ');
    if (blank == std::wstring::npos) return false;
    const std::wstring who = value.substr(0, blank);
    const std::wstring levelWord = value.substr(blank + 1);
    const auto level = std::find(std::begin(kLevelWords), std::end(kLevelWords), levelWord);
    if (level == std::end(kLevelWords)) return false;
    if (who != L"computer" && who != L"keyboard" && who != L"pad") return false;
    data.seats.setComputer(seatIndex, static_cast<int>(level - std::begin(kLevelWords)));
    if (who == L"keyboard") data.seats.dropIn(seatIndex, false);
    return true;
}

/// A seat's handicap: the damage its tank takes, in percent.
template <int seatIndex>
std::wstring writeHandicap(const RumblorGlobalData& data) {
    return std::to_wstring(data.handicaps[seatIndex]);
}

template <int seatIndex>
bool readHandicap(const std::wstring& value, RumblorGlobalData& data) {
    int parsed = 0;
    if (!parseWhole(value, 50, 150, parsed) || parsed % 25 != 0) return false;
    data.handicaps[seatIndex] = parsed;
    return true;
}

// The kept options, in the order they are written. A new option is one more row.
const OptionField kFields[] = {
    {L"screenShake", writeFraction<&RumblorGlobalData::screenShake>, readFraction<&RumblorGlobalData::screenShake>},
    {L"backgroundFlash", writeFraction<&RumblorGlobalData::backgroundFlash>,
     readFraction<&RumblorGlobalData::backgroundFlash>},
    {L"borderFlash", writeFraction<&RumblorGlobalData::borderFlash>, readFraction<&RumblorGlobalData::borderFlash>},
    {L"snowflakeDensity", writeFraction<&RumblorGlobalData::snowflakeDensity>,
     readFraction<&RumblorGlobalData::snowflakeDensity>},
    {L"pickupGenerator", [](const RumblorGlobalData& data) { return data.pickupGeneratorName; },
     [](const std::wstring& value, RumblorGlobalData& data) {
         const auto& names = optionsLayout::kGenerators;
         if (std::find(names.begin(), names.end(), value) == names.end()) return false;
         data.setPickupGeneratorName(value);
         return true;
     }},
    {L"maxPickups", [](const RumblorGlobalData& data) { return std::to_wstring(data.maxPickups); },
     [](const std::wstring& value, RumblorGlobalData& data) {
         int parsed = 0;
         if (!parseWhole(value, 1, 4, parsed)) return false;
         data.setMaxPickups(parsed);
         return true;
     }},
    {L"numPlayers", [](const RumblorGlobalData& data) { return std::to_wstring(data.numPlayers); },
     [](const std::wstring& value, RumblorGlobalData& data) {
         int parsed = 0;
         if (!parseWhole(value, 2, 4, parsed)) return false;
         data.setNumPlayers(parsed);
         return true;
     }},
    {L"music", [](const RumblorGlobalData& data) { return std::wstring(data.musicOn ? L"on" : L"off"); },
     [](const std::wstring& value, RumblorGlobalData& data) {
         if (value != L"on" && value != L"off") return false;
         data.setMusicOn(value == L"on");
         return true;
     }},
    {L"effects", [](const RumblorGlobalData& data) { return std::wstring(data.effectsOn ? L"on" : L"off"); },
     [](const std::wstring& value, RumblorGlobalData& data) {
         if (value != L"on" && value != L"off") return false;
         data.setEffectsOn(value == L"on");
         return true;
     }},
    {L"sessionLength", [](const RumblorGlobalData& data) { return std::to_wstring(data.sessionLength); },
     [](const std::wstring& value, RumblorGlobalData& data) {
         int parsed = 0;
         const auto& lengths = optionsLayout::kSessionLengths;
         if (!parseWhole(value, 1, 7, parsed) || std::find(lengths.begin(), lengths.end(), parsed) == lengths.end())
             return false;
         data.sessionLength = parsed;
         return true;
     }},
    {L"handicap1", writeHandicap<0>, readHandicap<0>},
    {L"handicap2", writeHandicap<1>, readHandicap<1>},
    {L"handicap3", writeHandicap<2>, readHandicap<2>},
    {L"handicap4", writeHandicap<3>, readHandicap<3>},
    // The addresses joined lately, newest first, separated by blanks. One that does not read is left out alone:
    // a stale or mistyped address must not cost the other options.
    {L"joined",
     [](const RumblorGlobalData& data) {
         std::wstring text;
         for (const std::wstring& address : data.recentAddresses.list()) text += (text.empty() ? L"" : L" ") + address;
         return text;
     },
     [](const std::wstring& value, RumblorGlobalData& data) {
         RecentAddresses recent;
         size_t start = 0;
         while (start <= value.size()) {
             size_t end = value.find(L' ', start);
             if (end == std::wstring::npos) end = value.size();
             if (end > start) recent.add(value.substr(start, end - start));
             start = end + 1;
         }
         data.recentAddresses = recent;
         return true;
     }},
    // The input delay of the matches this machine hosts: "auto" (from the round trip) or 0..3 updates.
    {L"inputDelay",
     [](const RumblorGlobalData& data) {
         return data.onlineInputDelay < 0 ? std::wstring(L"auto") : std::to_wstring(data.onlineInputDelay);
     },
     [](const std::wstring& value, RumblorGlobalData& data) {
         int parsed = -1;
         if (value != L"auto" && !parseWhole(value, 0, 3, parsed)) return false;
         data.onlineInputDelay = parsed;
         return true;
     },
     [](const RumblorGlobalData& data) { return data.onlineInputDelay < 0; }},
    {L"seat1", writeSeat<0>, readSeat<0>},
    {L"seat2", writeSeat<1>, readSeat<1>},
    {L"seat3", writeSeat<2>, readSeat<2>},
    {L"seat4", writeSeat<3>, readSeat<3>},
};

const OptionField* findField(const std::wstring& name) {
    for (const OptionField& field : kFields)
        if (name == field.name) return &field;
    return nullptr;
}

constexpr size_t kLongestName = 64;
constexpr size_t kNamesLogged = 8;

bool isAsciiLetter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

/// Whether the name is one some build of the game could write: a letter, then letters and digits.
bool isOptionName(const std::wstring& name) {
    if (name.empty() || name.size() > kLongestName || !isAsciiLetter(name[0])) return false;
    return std::all_of(name.begin(), name.end(),
                       [](wchar_t c) { return isAsciiLetter(c) || (c >= L'0' && c <= L'9') || c == L'_'; });
}

/// Whether the text holds no control characters and no bytes that were not UTF-8: fit to be written back.
bool isCleanText(const std::wstring& text) {
    return std::none_of(text.begin(), text.end(),
                        [](wchar_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFD; });
}

/// "a, b and 3 more": the names only, as the values may hold addresses.
std::wstring nameList(const std::vector<std::wstring>& names) {
    std::wstring text;
    for (size_t i = 0; i < names.size() && i < kNamesLogged; ++i) text += (i == 0 ? L"" : L", ") + names[i];
    if (names.size() > kNamesLogged) text += L" and " + std::to_wstring(names.size() - kNamesLogged) + L" more";
    return text;
}
} // namespace

FilePath OptionsFile::defaultPath() {
    return FilePath::getApplicationDataDirectory().append(gameHooks().title).append(L"options.txt");
}

std::wstring OptionsFile::format(const RumblorGlobalData& data) {
    std::wstring text;
    for (const OptionField& field : kFields) {
        if (field.isDefault && field.isDefault(data)) continue;
        text += std::wstring(field.name) + L" " + field.write(data) + L"\n";
    }
    for (const std::wstring& line : data.otherOptionLines) text += line + L"\n";
    return text;
}

bool OptionsFile::parse(const std::wstring& text, RumblorGlobalData& data, std::wstring& problem, Skipped* skipped) {
    struct Line {
        const OptionField* field; // null: a name this build does not know
        std::wstring name;
        std::wstring value;
        std::wstring whole;
    };
    // The whole text is looked at before anything is applied: a file that is not an options file changes nothing.
    std::vector<Line> lines;
    size_t start = 0;
    size_t number = 0;
    while (start < text.size()) {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        std::wstring line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        if (line.empty()) continue;
        // A name alone has an empty value (an editor may strip the blank after an empty list of addresses).
        const size_t blank = line.find(L' ');
        std::wstring name = line.substr(0, blank);
        const OptionField* field = findField(name);
        // A known option checks its own value; a line of an unknown one was written by no build unless it has a
        // name and clean text: then the file is damaged or not ours.
        if (!field && (!isOptionName(name) || !isCleanText(line))) {
            problem = L"line " + std::to_wstring(number) + L" is not an option";
            return false;
        }
        std::wstring value = blank == std::wstring::npos ? std::wstring() : line.substr(blank + 1);
        lines.push_back({field, std::move(name), std::move(value), std::move(line)});
    }
    // A name from a newer build (or an older one, after a rename) is kept as it was and written back, so going
    // back and forth between builds loses nothing. A value this build cannot use (a newer build may allow more)
    // costs only its own option, which keeps its default here and is written as this build has it.
    Skipped found;
    std::vector<std::wstring> others;
    RumblorGlobalData trial;
    for (const Line& line : lines) {
        if (!line.field) {
            found.unknown.push_back(line.name);
            others.push_back(line.whole);
            continue;
        }
        if (line.field->read(line.value, trial)) {
            line.field->read(line.value, data);
        } else {
            found.badValue.push_back(line.name);
        }
    }
    data.otherOptionLines = std::move(others);
    if (skipped) *skipped = std::move(found);
    return true;
}

bool OptionsFile::load(const FilePath& path, RumblorGlobalData& data) {
    if (path.exists() && !path.isRegularFile()) {
        // A folder, pipe or device: reading it would fail or never end.
        DEBUG_LOG(kSource, __LINE__,
                  L"OptionsFile: Could not read " << path.getPath() << L" (not a file); using the default options.");
        return false;
    }
    if (UTF8File::isMissingOrEmpty(path)) return false;
    UTF8File file(path);
    std::wstring text;
    std::wstring line;
    while (!file.readLine(line)) text += line + L"\n";
    std::wstring problem;
    Skipped skipped;
    if (file.hasFailed() || !parse(text, data, problem, &skipped)) {
        if (file.hasFailed()) problem = L"the file cannot be opened";
        DEBUG_LOG(kSource, __LINE__,
                  L"OptionsFile: Could not read " << path.getPath() << L" (" << problem.substr(0, 80)
                                                  << L"); using the default options.");
        return false;
    }
    // A seat kept for the keyboard whose keys reach no tank any more (bindings changed) goes back to the computer.
    const auto routes = data.seats.keyboardRoutes(data.numPlayers);
    for (int seat = 0; seat < SeatTable::kSeats; ++seat) {
        if (data.seats.seat(seat).controller != SeatTable::Controller::Keyboard) continue;
        if (std::find(routes.begin(), routes.end(), seat) == routes.end())
            data.seats.setComputer(seat, data.seats.seat(seat).level);
    }
    if (!skipped.unknown.empty()) {
        DEBUG_LOG(kSource, __LINE__,
                  L"OptionsFile: Skipped the options this build does not know, kept for the build that wrote them: "
                      << nameList(skipped.unknown));
    }
    if (!skipped.badValue.empty()) {
        DEBUG_LOG(kSource, __LINE__,
                  L"OptionsFile: Skipped the options whose value this build cannot use, left at their defaults: "
                      << nameList(skipped.badValue));
    }
    DEBUG_LOG(kSource, __LINE__, L"OptionsFile: Options read from " << path.getPath());
    return true;
}

bool OptionsFile::save(const FilePath& path, const RumblorGlobalData& data) {
    // Written whole through a sibling file renamed over the old one: a reader sees the old options or the new.
    if (!UTF8File::writeWholeFile(path, format(data))) {
        DEBUG_LOG(kSource, __LINE__, L"OptionsFile: Could not write " << path.getPath());
        return false;
    }
    return true;
}
