#pragma once
// What an opened source tells of the song besides its audio, for the tags of a ringtone
// cut from it. The song's title is not read: a ringtone is listed by a name of its own.
#include <string>

struct AVFormatContext;

namespace media {

// The song's artist: the container's "artist" tag (ID3, RIFF INFO, MPEG-4, ASF and FLAC
// tags all reach it under that name), else that of the audio stream at audioStream (Ogg
// keeps its Vorbis comments there). Empty where neither has one, or where it is not
// UTF-8 text.
std::string ArtistTag(const AVFormatContext& input, int audioStream);

}  // namespace media
