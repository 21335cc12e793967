/*
 * Gives the program every FFmpeg function it calls as an extern "C" function of the same name,
 * each forwarding through a pointer that a base::LazyLibraries object supplies by index. Two
 * X-macro lists, one for the core libraries and one for the filter library, each expand three
 * times: into the Function enum, into a table of library and name pairs, and into the forwarding
 * definitions, so index, table entry and forwarder always line up. The core libraries share one
 * lazily made object that UseFfmpegLibraryNames can point at other sonames. The filter library has
 * an object of its own, loaded only through LoadFfmpegFilters and only after the core libraries.
 */
#include "media/FfmpegLibraries.h"

#include "base/LazyLibraries.h"

#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/avstring.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
#include <libavutil/mem.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
}

// Every FFmpeg function that the program and the encoder tool call: the library that
// holds it, its result, its name, its parameters and the arguments that pass them on.
// A new call of another FFmpeg function fails to link until it is added here.
#define TALLOWICK_FFMPEG_FUNCTIONS(X) \
    X(avutil, AVAudioFifo *, av_audio_fifo_alloc, (enum AVSampleFormat a0, int a1, int a2), (a0, a1, a2)) \
    X(avutil, void, av_audio_fifo_free, (AVAudioFifo *a0), (a0)) \
    X(avutil, int, av_audio_fifo_read, (AVAudioFifo *a0, void **a1, int a2), (a0, a1, a2)) \
    X(avutil, int, av_audio_fifo_size, (AVAudioFifo *a0), (a0)) \
    X(avutil, int, av_audio_fifo_write, (AVAudioFifo *a0, void **a1, int a2), (a0, a1, a2)) \
    X(avutil, int, av_channel_layout_check, (const AVChannelLayout *a0), (a0)) \
    X(avutil, int, av_channel_layout_compare, (const AVChannelLayout *a0, const AVChannelLayout *a1), (a0, a1)) \
    X(avutil, int, av_channel_layout_copy, (AVChannelLayout *a0, const AVChannelLayout *a1), (a0, a1)) \
    X(avutil, void, av_channel_layout_default, (AVChannelLayout *a0, int a1), (a0, a1)) \
    X(avutil, void, av_channel_layout_uninit, (AVChannelLayout *a0), (a0)) \
    X(avutil, void, av_dict_free, (AVDictionary **a0), (a0)) \
    X(avutil, AVDictionaryEntry *, av_dict_get, (const AVDictionary *a0, const char *a1, const AVDictionaryEntry *a2, int a3), (a0, a1, a2, a3)) \
    X(avutil, int, av_dict_set, (AVDictionary **a0, const char *a1, const char *a2, int a3), (a0, a1, a2, a3)) \
    X(avformat, int, av_find_best_stream, (AVFormatContext *a0, enum AVMediaType a1, int a2, int a3, const AVCodec **a4, int a5), (a0, a1, a2, a3, a4, a5)) \
    X(avutil, AVFrame *, av_frame_alloc, (), ()) \
    X(avutil, void, av_frame_free, (AVFrame **a0), (a0)) \
    X(avutil, int, av_frame_get_buffer, (AVFrame *a0, int a1), (a0, a1)) \
    X(avutil, void, av_frame_unref, (AVFrame *a0), (a0)) \
    X(avutil, void, av_free, (void *a0), (a0)) \
    X(avutil, void, av_freep, (void *a0), (a0)) \
    X(avutil, int, av_get_bytes_per_sample, (enum AVSampleFormat a0), (a0)) \
    X(avutil, enum AVSampleFormat, av_get_packed_sample_fmt, (enum AVSampleFormat a0), (a0)) \
    X(avformat, int, av_index_search_timestamp, (AVStream *a0, int64_t a1, int a2), (a0, a1, a2)) \
    X(avutil, void, av_log_set_level, (int a0), (a0)) \
    X(avutil, void *, av_malloc, (size_t a0), (a0)) \
    X(avutil, int, av_match_list, (const char *a0, const char *a1, char a2), (a0, a1, a2)) \
    X(avcodec, AVPacket *, av_packet_alloc, (), ()) \
    X(avcodec, void, av_packet_free, (AVPacket **a0), (a0)) \
    X(avcodec, void, av_packet_free_side_data, (AVPacket *a0), (a0)) \
    X(avcodec, uint8_t*, av_packet_get_side_data, (const AVPacket *a0, enum AVPacketSideDataType a1, size_t *a2), (a0, a1, a2)) \
    X(avcodec, int, av_packet_ref, (AVPacket *a0, const AVPacket *a1), (a0, a1)) \
    X(avcodec, void, av_packet_rescale_ts, (AVPacket *a0, AVRational a1, AVRational a2), (a0, a1, a2)) \
    X(avcodec, void, av_packet_unref, (AVPacket *a0), (a0)) \
    X(avformat, int, av_probe_input_buffer2, (AVIOContext *a0, const AVInputFormat **a1, const char *a2, void *a3, unsigned int a4, unsigned int a5), (a0, a1, a2, a3, a4, a5)) \
    X(avformat, int, av_read_frame, (AVFormatContext *a0, AVPacket *a1), (a0, a1)) \
    X(avutil, int64_t, av_rescale, (int64_t a0, int64_t a1, int64_t a2), (a0, a1, a2)) \
    X(avutil, int64_t, av_rescale_q, (int64_t a0, AVRational a1, AVRational a2), (a0, a1, a2)) \
    X(avutil, int64_t, av_rescale_rnd, (int64_t a0, int64_t a1, int64_t a2, enum AVRounding a3), (a0, a1, a2, a3)) \
    X(avutil, int, av_sample_fmt_is_planar, (enum AVSampleFormat a0), (a0)) \
    X(avutil, int, av_samples_alloc_array_and_samples, (uint8_t ***a0, int *a1, int a2, int a3, enum AVSampleFormat a4, int a5), (a0, a1, a2, a3, a4, a5)) \
    X(avutil, int, av_samples_set_silence, (uint8_t **a0, int a1, int a2, int a3, enum AVSampleFormat a4), (a0, a1, a2, a3, a4)) \
    X(avformat, int, av_seek_frame, (AVFormatContext *a0, int a1, int64_t a2, int a3), (a0, a1, a2, a3)) \
    X(avutil, char *, av_strdup, (const char *a0), (a0)) \
    X(avutil, int, av_strerror, (int a0, char *a1, size_t a2), (a0, a1, a2)) \
    X(avformat, int, av_write_frame, (AVFormatContext *a0, AVPacket *a1), (a0, a1)) \
    X(avformat, int, av_write_trailer, (AVFormatContext *a0), (a0)) \
    X(avcodec, AVCodecContext *, avcodec_alloc_context3, (const AVCodec *a0), (a0)) \
    X(avcodec, const AVCodec *, avcodec_find_decoder, (enum AVCodecID a0), (a0)) \
    X(avcodec, const AVCodec *, avcodec_find_encoder_by_name, (const char *a0), (a0)) \
    X(avcodec, void, avcodec_flush_buffers, (AVCodecContext *a0), (a0)) \
    X(avcodec, void, avcodec_free_context, (AVCodecContext **a0), (a0)) \
    X(avcodec, const char *, avcodec_get_name, (enum AVCodecID a0), (a0)) \
    X(avcodec, int, avcodec_open2, (AVCodecContext *a0, const AVCodec *a1, AVDictionary **a2), (a0, a1, a2)) \
    X(avcodec, int, avcodec_parameters_from_context, (AVCodecParameters *a0, const AVCodecContext *a1), (a0, a1)) \
    X(avcodec, int, avcodec_parameters_to_context, (AVCodecContext *a0, const AVCodecParameters *a1), (a0, a1)) \
    X(avcodec, int, avcodec_receive_frame, (AVCodecContext *a0, AVFrame *a1), (a0, a1)) \
    X(avcodec, int, avcodec_receive_packet, (AVCodecContext *a0, AVPacket *a1), (a0, a1)) \
    X(avcodec, int, avcodec_send_frame, (AVCodecContext *a0, const AVFrame *a1), (a0, a1)) \
    X(avcodec, int, avcodec_send_packet, (AVCodecContext *a0, const AVPacket *a1), (a0, a1)) \
    X(avformat, AVFormatContext *, avformat_alloc_context, (), ()) \
    X(avformat, int, avformat_alloc_output_context2, (AVFormatContext **a0, const AVOutputFormat *a1, const char *a2, const char *a3), (a0, a1, a2, a3)) \
    X(avformat, void, avformat_close_input, (AVFormatContext **a0), (a0)) \
    X(avformat, int, avformat_find_stream_info, (AVFormatContext *a0, AVDictionary **a1), (a0, a1)) \
    X(avformat, void, avformat_free_context, (AVFormatContext *a0), (a0)) \
    X(avformat, const AVIndexEntry *, avformat_index_get_entry, (AVStream *a0, int a1), (a0, a1)) \
    X(avformat, AVStream *, avformat_new_stream, (AVFormatContext *a0, const AVCodec *a1), (a0, a1)) \
    X(avformat, int, avformat_open_input, (AVFormatContext **a0, const char *a1, const AVInputFormat *a2, AVDictionary **a3), (a0, a1, a2, a3)) \
    X(avformat, int, avformat_seek_file, (AVFormatContext *a0, int a1, int64_t a2, int64_t a3, int64_t a4, int a5), (a0, a1, a2, a3, a4, a5)) \
    X(avformat, int, avformat_write_header, (AVFormatContext *a0, AVDictionary **a1), (a0, a1)) \
    X(avformat, AVIOContext *, avio_alloc_context, (unsigned char *a0, int a1, int a2, void *a3, int (*a4)(void *opaque, uint8_t *buf, int buf_size), int (*a5)(void *opaque, uint8_t *buf, int buf_size), int64_t (*a6)(void *opaque, int64_t offset, int whence)), (a0, a1, a2, a3, a4, a5, a6)) \
    X(avformat, void, avio_context_free, (AVIOContext **a0), (a0)) \
    X(avformat, void, avio_flush, (AVIOContext *a0), (a0)) \
    X(swresample, int, swr_alloc_set_opts2, (struct SwrContext **a0, AVChannelLayout *a1, enum AVSampleFormat a2, int a3, AVChannelLayout *a4, enum AVSampleFormat a5, int a6, int a7, void *a8), (a0, a1, a2, a3, a4, a5, a6, a7, a8)) \
    X(swresample, int, swr_convert, (struct SwrContext *a0, uint8_t **a1, int a2, const uint8_t **a3, int a4), (a0, a1, a2, a3, a4)) \
    X(swresample, void, swr_free, (struct SwrContext **a0), (a0)) \
    X(swresample, int, swr_get_out_samples, (struct SwrContext *a0, int a1), (a0, a1)) \
    X(swresample, int, swr_init, (struct SwrContext *a0), (a0))

// The filter library, opened on its own and only by the encoder tool's peak limiter: it
// brings dozens of libraries of its own that nothing else needs.
#define TALLOWICK_FFMPEG_FILTER_FUNCTIONS(X) \
    X(avfilter, int, av_buffersink_get_frame, (AVFilterContext *a0, AVFrame *a1), (a0, a1)) \
    X(avfilter, int, av_buffersrc_add_frame_flags, (AVFilterContext *a0, AVFrame *a1, int a2), (a0, a1, a2)) \
    X(avfilter, const AVFilter *, avfilter_get_by_name, (const char *a0), (a0)) \
    X(avfilter, AVFilterGraph *, avfilter_graph_alloc, (), ()) \
    X(avfilter, int, avfilter_graph_config, (AVFilterGraph *a0, void *a1), (a0, a1)) \
    X(avfilter, int, avfilter_graph_create_filter, (AVFilterContext **a0, const AVFilter *a1, const char *a2, const char *a3, void *a4, AVFilterGraph *a5), (a0, a1, a2, a3, a4, a5)) \
    X(avfilter, void, avfilter_graph_free, (AVFilterGraph **a0), (a0)) \
    X(avfilter, int, avfilter_link, (AVFilterContext *a0, unsigned a1, AVFilterContext *a2, unsigned a3), (a0, a1, a2, a3))

namespace media {

namespace {

// The enumerators are the first field of every core table entry and index the soname list that
// Sonames builds, so avutil, valued 0, picks names.avutil. Reordering this enum without reordering
// Sonames would look each function up in the wrong library.
enum Library { avutil, swresample, avcodec, avformat };

// The filter library's only index, 0, selects the single soname that FfmpegFilters is given.
enum FilterLibrary { avfilter };

// One enumerator per function, in list order, core functions first: k_av_audio_fifo_alloc is 0,
// and the filter functions follow straight after k_swr_init.
enum Function {
// Pastes "k_" before the function's name, so av_frame_alloc becomes k_av_frame_alloc, the name the
// forwarders use.
#define TALLOWICK_FFMPEG_INDEX(library, result, name, parameters, arguments) k_##name,
    // Must expand the same lists in the same order as the tables below, because Function(k_name)
    // takes the enumerator as a table position.
    TALLOWICK_FFMPEG_FUNCTIONS(TALLOWICK_FFMPEG_INDEX)
    TALLOWICK_FFMPEG_FILTER_FUNCTIONS(TALLOWICK_FFMPEG_INDEX)
#undef TALLOWICK_FFMPEG_INDEX
};

// The filter functions' own indices, counted from the first of them.
constexpr int kFirstFilterFunction = k_av_buffersink_get_frame;

// Entry i is the function of enumerator i, since both come from the same list. The table holds
// only the core functions, so its length equals kFirstFilterFunction.
constexpr base::LibraryFunction kFunctions[] = {
#define TALLOWICK_FFMPEG_ENTRY(library, result, name, parameters, arguments) {library, #name},
    TALLOWICK_FFMPEG_FUNCTIONS(TALLOWICK_FFMPEG_ENTRY)
#undef TALLOWICK_FFMPEG_ENTRY
};

// Indexed from 0 rather than from the enum, which is why the filter forwarders subtract
// kFirstFilterFunction: av_buffersink_get_frame maps to 0 and avfilter_link to 7.
constexpr base::LibraryFunction kFilterFunctions[] = {
#define TALLOWICK_FFMPEG_ENTRY(library, result, name, parameters, arguments) {library, #name},
    TALLOWICK_FFMPEG_FILTER_FUNCTIONS(TALLOWICK_FFMPEG_ENTRY)
#undef TALLOWICK_FFMPEG_ENTRY
};

// The two levels make a macro argument such as LIBAVUTIL_VERSION_MAJOR expand to its number before
// # turns it into text. With one level the soname would read
// "libavutil.so.LIBAVUTIL_VERSION_MAJOR".
#define TALLOWICK_STRINGIFY2(x) #x
#define TALLOWICK_STRINGIFY(x) TALLOWICK_STRINGIFY2(x)

// In the order of enum Library, which is the order they are opened in.
std::vector<std::string> Sonames(const FfmpegLibraryNames& names)
{
    // The positions here must match enum Library: avutil 0, swresample 1, avcodec 2, avformat 3.
    return {names.avutil, names.swresample, names.avcodec, names.avformat};
}

// Handed only to the core libraries' object; it calls the forwarding av_log_set_level, so it
// resolves through that same object.
void QuietLog()
{
    // What the decoders and muxers have to say reaches the user through the callers' own
    // errors; their running commentary has no place on a terminal.
    av_log_set_level(AV_LOG_QUIET);
}

// A function-local static, so it is made once, on the first call from any thread, and every core
// forwarder and loader shares it. It begins with the default sonames.
base::LazyLibraries& Ffmpeg()
{
    // The table is passed as a begin and end range, so its length comes from the list and needs no
    // separate count.
    static base::LazyLibraries ffmpeg("The FFmpeg libraries", Sonames(DefaultFfmpegLibraryNames()),
                                      {std::begin(kFunctions), std::end(kFunctions)}, QuietLog);
    // Always the same object, whichever names UseFfmpegLibraryNames has put into it since.
    return ffmpeg;
}

// Kept apart from Ffmpeg() so that a program that never limits peaks never opens the filter
// library. It gets no log callback, and UseFfmpegLibraryNames does not change its soname.
base::LazyLibraries& FfmpegFilters()
{
    // One soname, built only from the major version of the libavfilter headers this file compiles
    // against.
    static base::LazyLibraries filters(
        "The FFmpeg filter library",
        {"libavfilter.so." TALLOWICK_STRINGIFY(LIBAVFILTER_VERSION_MAJOR)},
        {std::begin(kFilterFunctions), std::end(kFilterFunctions)});
    return filters;
}

}  // namespace

// Each soname carries the major version of the headers compiled against, such as "libavcodec.so."
// followed by LIBAVCODEC_VERSION_MAJOR, so the libraries loaded by default match the ABI the
// forwarders were declared with.
FfmpegLibraryNames DefaultFfmpegLibraryNames()
{
    return {"libavutil.so." TALLOWICK_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
            "libswresample.so." TALLOWICK_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
            "libavcodec.so." TALLOWICK_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
            "libavformat.so." TALLOWICK_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};
}

// Passes Load's answer on unchanged. StartLoadingFfmpeg's thread calls it with no error pointer
// and ignores the result.
bool LoadFfmpeg(std::string* error)
{
    return Ffmpeg().Load(error);
}

// Only the first call starts a thread, since the static below is made once; later calls only touch
// the already made Ffmpeg() object.
void StartLoadingFfmpeg()
{
    // The load state is made first, so that it outlives the thread's joining at exit:
    // statics end in the reverse order of their making, and a window closed while the
    // libraries still load must not have the thread load into an ended state.
    Ffmpeg();
    // Made on the first call and ended with the program's other statics, after the load.
    static struct Loading {
        // The thread starts as soon as the static is made, on the first call, and runs the core
        // load only; the filter library stays unloaded.
        std::thread thread{[] { LoadFfmpeg(); }};
        // Runs at exit among the static destructors. Because this static was made after
        // Ffmpeg()'s, it is ended first, so the join finishes before the load state it writes into
        // is gone.
        ~Loading() { thread.join(); }
    } loading;
}

// Asks the shared object through Loaded(), not Load(), so this call itself starts no load.
bool FfmpegLoaded()
{
    // The answer concerns only the core libraries, not the filter library.
    return Ffmpeg().Loaded();
}

// The && keeps the filter library from being tried when the core libraries fail, so error then
// holds the core failure's reason.
bool LoadFfmpegFilters(std::string* error)
{
    // The filters hand frames of the other libraries around: those are loaded first.
    return LoadFfmpeg(error) && FfmpegFilters().Load(error);
}

// Takes effect on the same shared object that the forwarders use, with the names put into enum
// Library order by Sonames.
bool UseFfmpegLibraryNames(const FfmpegLibraryNames& names)
{
    // Returns whatever UseSonames answers.
    return Ffmpeg().UseSonames(Sonames(names));
}

}  // namespace media

// The functions themselves. Each is declared by FFmpeg's headers above, so a definition
// whose parameters or result differ from the header's does not compile.
#define TALLOWICK_FFMPEG_FORWARD(library, result, name, parameters, arguments)                     \
    extern "C" result name parameters                                                            \
    {                                                                                            \
        return reinterpret_cast<decltype(&name)>(media::Ffmpeg().Function(media::k_##name)) arguments;      \
    }
// Expands into one definition per core function. For example, av_frame_alloc() becomes a call
// through Ffmpeg().Function(k_av_frame_alloc) cast to AVFrame* (*)(), and each call repeats the
// lookup. A void function still writes "return f(...)", which C++ allows for a void expression.
TALLOWICK_FFMPEG_FUNCTIONS(TALLOWICK_FFMPEG_FORWARD)
#undef TALLOWICK_FFMPEG_FORWARD

#define TALLOWICK_FFMPEG_FILTER_FORWARD(library, result, name, parameters, arguments)              \
    extern "C" result name parameters                                                            \
    {                                                                                            \
        return reinterpret_cast<decltype(&name)>(                                                \
            media::FfmpegFilters().Function(media::k_##name - media::kFirstFilterFunction)) arguments; \
    }
TALLOWICK_FFMPEG_FILTER_FUNCTIONS(TALLOWICK_FFMPEG_FILTER_FORWARD)
#undef TALLOWICK_FFMPEG_FILTER_FORWARD
