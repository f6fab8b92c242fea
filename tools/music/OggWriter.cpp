/*
 * Encodes a StereoLoop as an Ogg Vorbis file using libvorbis and libogg. The three Vorbis headers
 * go out first, flushed onto pages of their own. The audio then goes to the encoder in chunks;
 * after each chunk the drain lambda moves finished blocks through analysis and bitrate management
 * into Ogg packets and writes each complete page. A zero-length write ends the stream, a final
 * drain and flush empty the encoder, and the state is cleared in reverse order of setup.
 */
#include "tools/music/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

namespace music {
namespace {

// A fixed stream serial number keeps the file identical from build to build.
constexpr int kSerialNumber = 0x52554d42;
// Frames handed to the encoder per call; the last chunk takes the remainder, so 10000 frames go as
// 4096, 4096 and 1808.
constexpr int kChunkFrames = 4096;

// An Ogg page keeps its header and body in separate buffers, so both are written back to back.
void writePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

} // namespace

bool writeOggVorbis(const StereoLoop& audio, const std::string& path, float quality, const char* title, int rate,
                    int channels) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;

    vorbis_info info;
    vorbis_info_init(&info);
    // At this point only info has been initialised, so it is the only state to clear.
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", title);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kSerialNumber);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flush rather than pageout, so the headers finish on their own pages before any audio page
    // starts.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) writePage(out, page);

    // Hands the encoder its analysed blocks and writes every finished page.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) writePage(out, page);
            }
        }
    };
    for (std::int64_t at = 0; at < audio.frames(); at += kChunkFrames) {
        int frames = int(std::min<std::int64_t>(kChunkFrames, audio.frames() - at));
        float** buffer = vorbis_analysis_buffer(&dsp, frames);
        std::copy_n(audio.left.begin() + at, frames, buffer[0]);
        // With one channel the encoder allocates only buffer[0], so the right channel is dropped.
        if (channels > 1) std::copy_n(audio.right.begin() + at, frames, buffer[1]);
        vorbis_analysis_wrote(&dsp, frames);
        drain();
    }
    // Writing zero frames tells the encoder the input is over, so the final drain also gets its
    // last partial block.
    vorbis_analysis_wrote(&dsp, 0); // end of stream
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) writePage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // Closing flushes the buffered bytes, so the stream state afterwards reports any failed write
    // as well.
    out.close();
    return bool(out);
}

} // namespace music
