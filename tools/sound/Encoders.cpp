/*
 * Encodes a mono float signal to a file, as Ogg Vorbis or as MP3. writeOgg streams: samples go
 * into the analysis state, drainBlocks turns finished blocks into packets, and flushPages writes
 * the pages those packets fill. writeMp3 instead gathers the whole encoded stream in memory,
 * because its first frame is replaced at the end. Encoder and file handles are held by owners that
 * release them on early returns.
 */
#include "tools/sound/Encoders.h"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace sound {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool writeAll(std::FILE* f, const unsigned char* data, size_t size) { return size == 0 || std::fwrite(data, 1, size, f) == size; }

// The Vorbis encoder's state, cleared in the order libvorbis wants whatever way we leave.
struct VorbisState {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // Set once dsp, block and stream are all initialised; the destructor clears those three only
    // then, while info and comment are set up by the constructor and cleared regardless.
    bool dspReady = false;
    VorbisState() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~VorbisState() {
        if (dspReady) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // The libvorbis structs hold pointers to one another and to heap memory, so a copy would
    // release the same memory twice.
    VorbisState(const VorbisState&) = delete;
    VorbisState& operator=(const VorbisState&) = delete;
};

bool flushPages(VorbisState& v, std::FILE* f, bool force) {
    ogg_page page;
    // pageout hands over a page when enough data has gathered, flush also gives out a partly
    // filled one. The page points into the stream's own buffer, so it is written before the next
    // call.
    while (force ? ogg_stream_flush(&v.stream, &page) : ogg_stream_pageout(&v.stream, &page)) {
        if (!writeAll(f, page.header, static_cast<size_t>(page.header_len)) ||
            !writeAll(f, page.body, static_cast<size_t>(page.body_len)))
            return false;
    }
    return true;
}

bool drainBlocks(VorbisState& v, std::FILE* f) {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&v.dsp, &v.block) == 1) {
        // No packet is requested here because the bitrate manager is in use: the block goes to it,
        // and the inner loop collects the packets it releases.
        vorbis_analysis(&v.block, nullptr);
        vorbis_bitrate_addblock(&v.block);
        while (vorbis_bitrate_flushpacket(&v.dsp, &packet)) {
            ogg_stream_packetin(&v.stream, &packet);
            if (!flushPages(v, f, false)) return false;
        }
    }
    return true;
}

}  // namespace

bool writeOgg(const std::string& path, const Signal& s, int rate, float quality) {
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) return false;
    VorbisState v;
    if (vorbis_encode_init_vbr(&v.info, 1, rate, std::clamp(quality, -0.1f, 1.0f)) != 0) return false;
    vorbis_comment_add_tag(&v.comment, "ENCODER", "sound_render");
    if (vorbis_analysis_init(&v.dsp, &v.info) != 0) return false;
    vorbis_block_init(&v.dsp, &v.block);
    ogg_stream_init(&v.stream, 1);  // one stream a file: a fixed serial keeps the output reproducible
    v.dspReady = true;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&v.dsp, &v.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&v.stream, &header);
    ogg_stream_packetin(&v.stream, &commentHeader);
    ogg_stream_packetin(&v.stream, &codeHeader);
    // Vorbis in Ogg needs the audio to begin on a fresh page, so the three headers are forced out
    // before any samples go in.
    if (!flushPages(v, f.get(), true)) return false;
    constexpr size_t kChunk = 4096;
    // Fed in pieces to keep the analysis buffer small: 10000 samples go in as 4096, 4096 and 1808.
    for (size_t at = 0; at < s.size(); at += kChunk) {
        const size_t n = std::min(kChunk, s.size() - at);
        float** buffer = vorbis_analysis_buffer(&v.dsp, static_cast<int>(n));
        std::copy(s.begin() + static_cast<long>(at), s.begin() + static_cast<long>(at + n), buffer[0]);
        vorbis_analysis_wrote(&v.dsp, static_cast<int>(n));
        if (!drainBlocks(v, f.get())) return false;
    }
    // Zero samples marks the end of the stream. The last blocks come out only after this, so the
    // drain and the forced flush must follow it.
    vorbis_analysis_wrote(&v.dsp, 0);
    return drainBlocks(v, f.get()) && flushPages(v, f.get(), true);
}

bool writeMp3(const std::string& path, const Signal& s, int rate, int kbps) {
    lame_t lame = lame_init();
    if (!lame) return false;
    std::unique_ptr<lame_global_flags, int (*)(lame_t)> owner(lame, lame_close);
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, kbps);
    lame_set_VBR(lame, vbr_off);
    lame_set_bWriteVbrTag(lame, 1);
    lame_set_quality(lame, 2);
    // Settings take effect here, so they all have to be made before this call.
    if (lame_init_params(lame) < 0) return false;
    std::vector<unsigned char> out;
    // LAME's worst case for one call, 1.25 bytes a sample plus 7200: 17440 bytes for 8192 samples.
    std::vector<unsigned char> chunk(static_cast<size_t>(1.25 * 8192 + 7200));
    constexpr size_t kFrames = 8192;
    for (size_t at = 0; at < s.size(); at += kFrames) {
        const size_t n = std::min(kFrames, s.size() - at);
        // The input has one channel, so the same samples are passed as left and right.
        const int wrote = lame_encode_buffer_ieee_float(lame, s.data() + at, s.data() + at, static_cast<int>(n), chunk.data(),
                                                        static_cast<int>(chunk.size()));
        if (wrote < 0) return false;
        out.insert(out.end(), chunk.begin(), chunk.begin() + wrote);
    }
    // The encoder holds back samples until a frame is full; this pads and emits the rest, and must
    // come before the info frame is fetched.
    const int tail = lame_encode_flush(lame, chunk.data(), static_cast<int>(chunk.size()));
    if (tail < 0) return false;
    out.insert(out.end(), chunk.begin(), chunk.begin() + tail);
    // The info frame was reserved as the first frame; it is only known now.
    std::vector<unsigned char> tag(2880);
    const size_t tagSize = lame_get_lametag_frame(lame, tag.data(), tag.size());
    // Overwrites the reserved bytes in place, so the frames behind them do not move. A size of
    // zero means there is no info frame to write.
    if (tagSize > 0 && tagSize <= out.size()) std::copy(tag.begin(), tag.begin() + static_cast<long>(tagSize), out.begin());
    // Opened only after encoding has succeeded, so a refused setting does not truncate an existing
    // file.
    File f(std::fopen(path.c_str(), "wb"));
    return f && writeAll(f.get(), out.data(), out.size());
}

}  // namespace sound
