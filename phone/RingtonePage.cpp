/*
 * Builds the HTML page a phone receives. The User-Agent picks the phone kind, which picks both the
 * linked file and the installation steps. Accept-Language picks the language every text is looked
 * up in. Texts are kept as English source strings, translated only when a page is built and then
 * HTML-escaped. The style is inline, so the page needs nothing else.
 */
#include "phone/RingtonePage.h"

#include "phone/DownloadHeaders.h"
#include "phone/PageLanguage.h"

#include <QtGlobal>

namespace phone {

bool IsAppleUserAgent(const std::string& userAgent)
{
    // This is a plain substring test, so any User-Agent naming a Mac counts, whatever its browser.
    for (const char* device : {"iPhone", "iPad", "iPod", "Macintosh"})
        if (userAgent.find(device) != std::string::npos)
            return true;
    return false;
}

std::string LengthText(long long lengthMs)
{
    // Rounding adds half a second: 59500 ms gives 60 s and "1:00", and 65400 ms gives 65 s and
    // "1:05". A negative length shows "0:00".
    const long long seconds = lengthMs < 0 ? 0 : (lengthMs + 500) / 1000;
    const long long rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::string EscapeHtml(const std::string& text)
{
    std::string escaped;
    // Works byte by byte. The bytes of a multi-byte UTF-8 character never equal these ASCII ones,
    // so such text passes through unchanged.
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

namespace {

// The page's texts, in the catalogues under "RingtonePage".
const char* const kDownload = QT_TRANSLATE_NOOP("RingtonePage", "Download");
// QT_TRANSLATE_NOOP only marks the text for the catalogues and leaves the English source in place;
// PageText translates it when a page is built.
const char* const kStepsHeading = QT_TRANSLATE_NOOP("RingtonePage", "Add it to your ringtones");

// The steps on an iPhone. Safari can download a file but not make it a ringtone: GarageBand
// on the phone is the way that needs no computer and no other app of a third party.
const char* const kAppleSteps[] = {
    QT_TRANSLATE_NOOP("RingtonePage",
                      "Tap Download and confirm if Safari asks. The file goes to the Files app, in Downloads."),
    QT_TRANSLATE_NOOP("RingtonePage", "Safari cannot make a ringtone of it by itself; GarageBand, Apple's free app, can."),
    QT_TRANSLATE_NOOP("RingtonePage", "In GarageBand, start a new song, open the loop browser, choose Files and bring in "
                                      "the file from Downloads; drag it onto a track."),
    QT_TRANSLATE_NOOP("RingtonePage", "Back in My Songs, touch and hold the song, choose Share → Ringtone → "
                                      "Export, then Use sound as → Standard Ringtone."),
};
const char* const kAppleNote = QT_TRANSLATE_NOOP(
    "RingtonePage", "The menus' names and places differ between iOS versions. Some newer versions also offer Share "
                    "→ Use as Ringtone for the file in the Files app; where yours does, that is quicker.");

// The steps on Android: a downloaded file lies in Download, and the ringtone list shows
// the files in the Ringtones folder; many phones also let the list take a file in.
const char* const kAndroidSteps[] = {
    QT_TRANSLATE_NOOP("RingtonePage", "Tap Download. The file goes to the Download folder."),
    QT_TRANSLATE_NOOP("RingtonePage", "Open Settings → Sound → Phone ringtone. On many phones (Pixel and "
                                      "others, Android 8 or later) My sounds → + adds the downloaded file."),
    QT_TRANSLATE_NOOP("RingtonePage", "Otherwise move the file from Download to the Ringtones folder with the Files "
                                      "app: the ringtone list shows the files there."),
};
const char* const kAndroidNote =
    QT_TRANSLATE_NOOP("RingtonePage", "Menu names differ between phone makers and Android versions.");

// Phones of neither kind get this one general step and no note.
const char* const kOtherSteps[] = {
    QT_TRANSLATE_NOOP("RingtonePage", "Tap Download, then add the file to your phone's ringtones as its system allows. "
                                      "Many phones list the files of their Ringtones folder."),
};

// Plain and readable on a phone's screen, with nothing fetched from elsewhere.
const char* const kStyle =
    "body{font-family:sans-serif;line-height:1.4;max-width:32em;margin:0 auto;padding:1em}"
    "h1{font-size:1.4em;overflow-wrap:anywhere}h2{font-size:1.1em}audio{width:100%}"
    "a[download]{display:block;margin:1em 0;padding:.8em;border-radius:.5em;background:#1a5fb4;color:#fff;"
    "text-align:center;text-decoration:none;font-size:1.1em;overflow-wrap:anywhere}";

// N is deduced from the array, so each steps table is passed whole; each step is translated and
// then escaped.
template <size_t N>
std::string StepList(const std::string& language, const char* const (&steps)[N])
{
    std::string list = "<ol>\n";
    for (const char* step : steps)
        list += "<li>" + EscapeHtml(PageText(language, "RingtonePage", step)) + "</li>\n";
    return list + "</ol>\n";
}

std::string Note(const std::string& language, const char* note)
{
    return "<p>" + EscapeHtml(PageText(language, "RingtonePage", note)) + "</p>\n";
}

// Other breaks out of the switch to the general steps, and a value outside the three would reach
// them too.
std::string Steps(const std::string& language, PhoneKind kind)
{
    switch (kind) {
    case PhoneKind::iPhone:
        return StepList(language, kAppleSteps) + Note(language, kAppleNote);
    case PhoneKind::Android:
        return StepList(language, kAndroidSteps) + Note(language, kAndroidNote);
    case PhoneKind::Other:
        break;
    }
    return StepList(language, kOtherSteps);
}

}  // namespace

PhoneKind PhoneKindOf(const std::string& userAgent)
{
    // Apple is tested first, so a User-Agent naming both an Apple device and Android counts as
    // iPhone.
    if (IsAppleUserAgent(userAgent))
        return PhoneKind::iPhone;
    if (userAgent.find("Android") != std::string::npos)
        return PhoneKind::Android;
    return PhoneKind::Other;
}

std::string BuildRingtonePage(const RingtonePageContent& content, const std::string& userAgent,
                              const std::string& acceptLanguage)
{
    const std::string language = PageLanguageFor(acceptLanguage);
    const PhoneKind kind = PhoneKindOf(userAgent);
    // iPhone gets the M4R, while Android and Other share the other file.
    const std::string& fileName = kind == PhoneKind::iPhone ? content.appleFileName : content.otherFileName;
    // Relative to the page's own address, which ends in the token and a slash.
    const std::string link = EscapeHtml(PercentEncodeSegment(fileName));
    const std::string title = EscapeHtml(content.title);
    // The file name is shown escaped but not percent-encoded, so the phone displays it as it is
    // served.
    return "<!DOCTYPE html>\n"
           "<html lang=\"" + HtmlLanguageTag(language) + "\">\n"
           "<head>\n"
           "<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<title>" + title + "</title>\n"
           "<style>" + kStyle + "</style>\n"
           "</head>\n"
           "<body>\n"
           "<h1>" + title + "</h1>\n"
           "<p>" + LengthText(content.lengthMs) + "</p>\n"
           "<audio controls preload=\"metadata\" src=\"" + link + "\"></audio>\n"
           "<p><a href=\"" + link + "\" download>" + EscapeHtml(PageText(language, "RingtonePage", kDownload)) +
           "<br>" + EscapeHtml(fileName) + "</a></p>\n"
           "<h2>" + EscapeHtml(PageText(language, "RingtonePage", kStepsHeading)) + "</h2>\n" +
           Steps(language, kind) +
           "</body>\n"
           "</html>\n";
}

// Passes an empty Accept-Language, leaving the choice of language to PageLanguageFor.
std::string BuildRingtonePage(const RingtonePageContent& content, const std::string& userAgent)
{
    return BuildRingtonePage(content, userAgent, std::string());
}

}  // namespace phone
