/*
 * Tests VorbisfileLoader by comparing what it decodes with the vorbis-tools decoder on files made
 * while the test runs. writeWav makes a 16-bit 44.1 kHz WAV, the fixture's encode turns it into
 * Ogg Vorbis with oggenc, decodeWithOggdec decodes the same Ogg file to raw samples, and to16
 * rounds the loader's floats to the same integers, so the two can be compared sample by sample.
 * Tests that need the tools are skipped when they are absent, and loggedEntries collects DebugLog
 * output for the error cases. A last test checks that SoundFileLoader::create picks a creator by
 * file extension.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "helper/DebugLog.h"
#include "sound/VorbisfileLoader.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// At namespace scope so that collectEntry, a plain function handed to setListener, can reach it.
std::vector<std::wstring> loggedEntries;
void collectEntry(const std::wstring& entry) {
    loggedEntries.push_back(entry);
}

bool haveVorbisTools() {
    // system returns 0 only when the shell finds both programs.
    return std::system("command -v oggenc >/dev/null && command -v oggdec >/dev/null") == 0;
}

// Little-endian, as RIFF requires: low byte first.
void put16(std::ofstream& out, std::uint16_t v) {
    out.put(char(v & 0xff)).put(char(v >> 8));
}
void put32(std::ofstream& out, std::uint32_t v) {
    // Low 16 bits first.
    put16(out, v & 0xffff), put16(out, v >> 16);
}

/// A 16-bit WAV of a few tones and a sweep, different on each channel.
void writeWav(const fs::path& path, int channels, int frames) {
    std::ofstream out(path, std::ios::binary);
    // Two bytes per sample, e.g. 70000 frames × 2 channels × 2 = 280000 bytes.
    const std::uint32_t bytes = std::uint32_t(frames * channels * 2);
    // The RIFF size counts the 36 header bytes after it plus the data; the fmt chunk is 16 bytes
    // long.
    out.write("RIFF", 4), put32(out, 36 + bytes), out.write("WAVEfmt ", 8), put32(out, 16);
    // Format 1 is PCM, followed by the channel count, the 44100 Hz rate and the byte rate, rate ×
    // channels × 2.
    put16(out, 1), put16(out, std::uint16_t(channels)), put32(out, 44100), put32(out, 44100 * channels * 2);
    // Block align, channels × 2, then 16 bits per sample and the data chunk with its size.
    put16(out, std::uint16_t(channels * 2)), put16(out, 16), out.write("data", 4), put32(out, bytes);
    for (int f = 0; f < frames; ++f) {
        double t = f / 44100.0;
        for (int c = 0; c < channels; ++c) {
            // Each channel has its own tone at 220 + 110·c Hz plus a shared sweep; the peak 0.6 ×
            // 30000 = 18000 stays inside int16.
            double v =
                0.4 * std::sin(2 * M_PI * (220.0 + 110.0 * c) * t) + 0.2 * std::sin(2 * M_PI * (300 + 2000 * t) * t);
            // Going through int16 then uint16 keeps the two's-complement bits of negative samples.
            put16(out, std::uint16_t(std::int16_t(std::lround(v * 30000))));
        }
    }
}

/// What oggdec decodes: 16-bit signed little-endian samples, interleaved.
std::vector<std::int16_t> decodeWithOggdec(const fs::path& ogg, const fs::path& raw) {
    // Raw output, 16 bits, little-endian (-e 0), signed (-s 1), quiet; paths are single-quoted for
    // the shell. A failed decode returns empty, which the caller asserts against.
    std::string command = "oggdec -Q -R -b 16 -e 0 -s 1 -o '" + raw.string() + "' '" + ogg.string() + "'";
    if (std::system(command.c_str()) != 0) return {};
    std::ifstream in(raw, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    // Each sample is built low byte first; an odd trailing byte is dropped by size / 2.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(std::uint8_t(bytes[2 * i]) | (std::uint8_t(bytes[2 * i + 1]) << 8));
    return samples;
}

/// The float-to-16-bit conversion libvorbisfile applies for oggdec: round to nearest even, clamp.
std::int16_t to16(float sample) {
    // lrint rounds in the current mode, nearest-even by default; 1.0f gives 32768, which the clamp
    // brings to 32767.
    long v = std::lrint(double(sample * 32768.0f));
    return std::int16_t(std::clamp(v, -32768L, 32767L));
}

class VorbisfileLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp skips the test body as well.
        if (!haveVorbisTools()) GTEST_SKIP() << "oggenc and oggdec (vorbis-tools) are needed";
        folder = temp.path;
    }
    /// Encodes a generated WAV with oggenc; returns the Ogg file.
    fs::path encode(const std::string& name, int channels, int frames) {
        fs::path wav = folder / (name + ".wav"), ogg = folder / (name + ".ogg");
        writeWav(wav, channels, frames);
        std::string command = "oggenc -Q -q 2 -o '" + ogg.string() + "' '" + wav.string() + "'";
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that
        // return void.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return ogg;
    }
    TempFolder temp;
    fs::path folder;
};

} // namespace

TEST_F(VorbisfileLoaderTest, DecodesEveryFrameAsOggdecDoes) {
    for (int channels : {2, 1}) {
        SCOPED_TRACE(channels);
        // Each pass makes its own files; the name, without extension, is what getName returns.
        fs::path ogg = encode("tones" + std::to_string(channels), channels, 70000);
        // The raw path is shared by both passes; the second decode writes over the first.
        std::vector<std::int16_t> expected = decodeWithOggdec(ogg, folder / "tones.raw");
        ASSERT_FALSE(expected.empty());

        VorbisfileLoader loader(FilePath(ogg.wstring()));
        ASSERT_EQ(loader.getNumChannels(), channels);
        EXPECT_EQ(loader.getSampleRate(), 44100.0);
        // expected is interleaved, so its size divided by channels is the frame count.
        ASSERT_EQ(loader.getFrameCount(), std::int64_t(expected.size()) / channels);
        EXPECT_EQ(loader.getName(), L"tones" + std::to_wstring(channels));

        // In blocks as the mixer reads, the last one cut short by the end of the file.
        const float untouched = 7.0f;
        // Two floats per frame even for mono, plus one block of 11025 frames as room; every float
        // starts at 7 so floats the loader never writes can be seen.
        std::vector<float> decoded(static_cast<size_t>(loader.getFrameCount() + 11025) * 2, untouched);
        std::int64_t position = 0;
        int frames = 0;
        for (;;) {
            // The count is in floats, two per frame, so 2 × 11025 asks for 11025 frames; the
            // return is frames read, and a short read marks the end.
            int reached = loader.read(decoded.data() + 2 * frames, position, 2 * 11025, 0);
            frames += reached;
            if (reached < 11025) break;
        }
        EXPECT_EQ(frames, loader.getFrameCount());
        // Reading up to the end puts position back at 0.
        EXPECT_EQ(position, 0);
        for (int f = 0; f < frames; ++f) {
            // Index f × channels picks the left, or only, channel of frame f.
            ASSERT_EQ(to16(decoded[2 * f]), expected[size_t(f * channels)]) << "frame " << f;
            if (channels == 2) {
                ASSERT_EQ(to16(decoded[2 * f + 1]), expected[size_t(f * 2 + 1)]) << "frame " << f;
            } else {
                ASSERT_EQ(decoded[2 * f + 1], untouched) << "a mono file writes only the left float";
            }
        }

        // A read that seeks into the middle lands on the same frames.
        std::vector<float> middle(2 * 500);
        position = 33333;
        // 1000 floats hold 500 frames, and position moves on by the frames read.
        ASSERT_EQ(loader.read(middle.data(), position, 1000, 0), 500);
        EXPECT_EQ(position, 33833);
        for (int f = 0; f < 500; ++f) ASSERT_EQ(to16(middle[2 * f]), expected[size_t((33333 + f) * channels)]);

        // With its decoder closed the loader still describes the file but decodes nothing, closing twice included.
        loader.closeDecoder();
        // A second close has to do nothing.
        loader.closeDecoder();
        EXPECT_EQ(loader.getFrameCount(), std::int64_t(expected.size()) / channels);
        EXPECT_EQ(loader.getNumChannels(), channels);
        position = 0;
        EXPECT_EQ(loader.read(middle.data(), position, 1000, 0), 0);
    }
}

TEST_F(VorbisfileLoaderTest, PlaysOnlyTheFirstStreamOfAChainedFile) {
    fs::path first = encode("first", 2, 30000), second = encode("second", 1, 20000);
    fs::path chained = folder / "chained.ogg";
    // cat joins two Ogg streams into one chained file.
    std::string command = "cat '" + first.string() + "' '" + second.string() + "' > '" + chained.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    VorbisfileLoader loader(FilePath(chained.wstring()));
    // Only the first stream counts: its 30000 frames and 2 channels, not the mono second stream's.
    ASSERT_EQ(loader.getFrameCount(), 30000);
    EXPECT_EQ(loader.getNumChannels(), 2);
    std::vector<float> buffer(2 * 40000);
    std::int64_t position = 25000;
    // There is room for 40000 frames, but only 5000 remain in the first stream before position
    // goes back to 0.
    EXPECT_EQ(loader.read(buffer.data(), position, 2 * 40000, 0), 5000);
    EXPECT_EQ(position, 0);
}

TEST_F(VorbisfileLoaderTest, MissingOrBrokenFilesAreLoggedAndDecodeNothing) {
    fs::path broken = folder / "Music.ogg";
    std::ofstream(broken) << "not an ogg file";
    struct Case {
        fs::path path;
        std::wstring message;
    };
    const Case cases[] = {
        {folder / "absent.ogg", L"VorbisfileLoader: There was no file at: "},
        {broken, L"VorbisfileLoader: Could not open file: "},
    };
    for (const Case& c : cases) {
        loggedEntries.clear();
        // The listener is set only around the constructor, so only its messages are collected.
        DebugLog::instance().setListener(collectEntry);
        VorbisfileLoader loader(FilePath(c.path.wstring()));
        DebugLog::instance().setListener(nullptr);
        ASSERT_EQ(loggedEntries.size(), 1u);
        // The entry must start with the message followed by the path.
        EXPECT_EQ(loggedEntries[0].find(c.message + c.path.wstring()), 0u) << loggedEntries[0];
        // A failed load falls back to 0 frames, 44100 Hz and 2 channels.
        EXPECT_EQ(loader.getFrameCount(), 0);
        EXPECT_EQ(loader.getSampleRate(), 44100.0);
        EXPECT_EQ(loader.getNumChannels(), 2);
        float buffer[8] = {};
        std::int64_t position = 0;
        EXPECT_EQ(loader.read(buffer, position, 8, 1), 1);
    }
}

TEST(SoundFileLoader, MakesLoadersOnlyForTheExactRegisteredExtension) {
    const SoundFileLoader::Creators creators = {{L"ogg", VorbisfileLoader::getCreator()}};
    struct Case {
        const wchar_t* path;
        bool made;
    };
    // The match is on the exact lowercase extension; other cases, other extensions and no
    // extension give null. The path need not exist for a loader to be made.
    const Case cases[] = {{L"/nowhere/Music.ogg", true},
                          {L"/nowhere/Music.OGG", false},
                          {L"/nowhere/Music.Ogg", false},
                          {L"/nowhere/Music.wav", false},
                          {L"/nowhere/Music", false}};
    for (const Case& c : cases) {
        auto loader = SoundFileLoader::create(creators, FilePath(c.path));
        EXPECT_EQ(loader != nullptr, c.made) << c.path;
        if (loader) {
            // The name is the file name without folder or extension.
            EXPECT_EQ(loader->getName(), L"Music");
        }
    }
}
