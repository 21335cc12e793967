#pragma once
// The page a phone opens from the QR code, in the phone's language: the ringtone's name and
// length, a player and one download button, for the file that suits the phone, and the few
// steps that take the downloaded file into that phone's list of ringtones.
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

enum class PhoneKind { iPhone, Android, Other };   // from the User-Agent

// The kind of phone a User-Agent names: iPhone for Apple's phones and tablets (an iPad
// asks as a Mac does), Android, or Other.
PhoneKind PhoneKindOf(const std::string& userAgent);

// "m:ss", rounded to the nearest second.
std::string LengthText(long long lengthMs);

// Escapes & < > " ' for HTML text and attribute values.
std::string EscapeHtml(const std::string& text);

// The page for the phone that sent this User-Agent and Accept-Language: a whole HTML
// document in UTF-8, in the phone's language (phone/PageLanguage.h).
std::string BuildRingtonePage(const RingtonePageContent& content, const std::string& userAgent,
                              const std::string& acceptLanguage);
// The same in English.
std::string BuildRingtonePage(const RingtonePageContent& content, const std::string& userAgent);

}  // namespace phone
