#include "media/SourceTags.h"

#include "base/Utf8Text.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace media {

std::string ArtistTag(const AVFormatContext& input, int audioStream)
{
    // The key is matched in any case: a Vorbis comment may spell it ARTIST.
    const AVDictionaryEntry* entry = av_dict_get(input.metadata, "artist", nullptr, 0);
    if (!entry && audioStream >= 0 && unsigned(audioStream) < input.nb_streams)
        entry = av_dict_get(input.streams[audioStream]->metadata, "artist", nullptr, 0);
    if (!entry || !entry->value || !base::IsUtf8(entry->value))
        return {};
    return entry->value;
}

}  // namespace media
