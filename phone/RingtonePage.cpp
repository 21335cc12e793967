#include "phone/RingtonePage.h"

#include "phone/DownloadHeaders.h"

namespace phone {

bool IsAppleUserAgent(const std::string& userAgent)
{
    for (const char* device : {"iPhone", "iPad", "iPod", "Macintosh"})
        if (userAgent.find(device) != std::string::npos)
            return true;
    return false;
}

std::string LengthText(long long lengthMs)
{
    const long long seconds = lengthMs < 0 ? 0 : (lengthMs + 500) / 1000;
    const long long rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::string EscapeHtml(const std::string& text)
{
    std::string escaped;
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

std::string BuildRingtonePage(const RingtonePageContent& content, const std::string& userAgent)
{
    const std::string& fileName = IsAppleUserAgent(userAgent) ? content.appleFileName : content.otherFileName;
    // Relative to the page's own address, which ends in the token and a slash.
    const std::string link = EscapeHtml(PercentEncodeSegment(fileName));
    const std::string title = EscapeHtml(content.title);
    return "<!DOCTYPE html>\n"
           "<html lang=\"en\">\n"
           "<head>\n"
           "<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<title>" + title + "</title>\n"
           "</head>\n"
           "<body>\n"
           "<h1>" + title + "</h1>\n"
           "<p>" + LengthText(content.lengthMs) + "</p>\n"
           "<audio controls preload=\"metadata\" src=\"" + link + "\"></audio>\n"
           "<p><a href=\"" + link + "\" download>" + EscapeHtml(fileName) + "</a></p>\n"
           "</body>\n"
           "</html>\n";
}

}  // namespace phone
