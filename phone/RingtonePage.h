#pragma once
// The page a phone opens from the QR code: the ringtone's name and length, a player and one
// download link, for the file that suits the phone.
#include <string>

namespace phone {

// The ringtone, in the forms the page offers: file names as the server serves them.
struct RingtonePageContent {
    std::string title;           // the ringtone's name (UTF-8)
    long long lengthMs = 0;
    std::string appleFileName;   // M4R: an iPhone or iPad
    std::string otherFileName;   // Ogg Vorbis or MP3: Android and the others
};

// True for the User-Agent of an iPhone, iPad or iPod, and of Safari on a Mac, which is
// also what an iPad sends unless asked for its mobile site.
bool IsAppleUserAgent(const std::string& userAgent);

// "m:ss", rounded to the nearest second.
std::string LengthText(long long lengthMs);

// Escapes & < > " ' for HTML text and attribute values.
std::string EscapeHtml(const std::string& text);

// The page for the phone that sent this User-Agent: a whole HTML document in UTF-8.
std::string BuildRingtonePage(const RingtonePageContent& content, const std::string& userAgent);

}  // namespace phone
