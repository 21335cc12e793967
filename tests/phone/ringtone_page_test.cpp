// The phone's page: the file that suits the phone, its language, the steps for its
// system, and every text escaped.
#include "phone/PageLanguage.h"
#include "phone/RingtonePage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The tests expect this agent to get the .m4r file and the iOS steps; it is also the agent of the
// self-contained and translated-escaping tests.
const char kIPhone[] = "Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
                       "Version/17.4 Mobile/15E148 Safari/604.1";
// This agent carries no "iPhone", "iPad" or "Mobile" token, yet
// OffersM4rToAppleDevicesAndOggToOthers still expects .m4r for it, so the choice of file cannot
// rest on a mobile token alone.
const char kIPadAsMac[] = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
                          "Version/17.4 Safari/605.1.15";
// The tests expect this agent to get the .ogg file and the Android steps, and use it wherever the
// file chosen does not matter.
const char kAndroid[] = "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
                        "Chrome/124.0.0.0 Mobile Safari/537.36";

phone::RingtonePageContent Content()
{
    // In aggregate order: the name, the length in milliseconds, the .m4r file and the .ogg file.
    // 27400 ms is the length ShowsTheNameAndLength expects to read as 0:27.
    return {"Hook", 27400, "Hook.m4r", "Hook.ogg"};
}

// For each agent the page links and plays exactly one file. The other file's name must not appear
// anywhere in the page. An empty agent and a command-line client both fall to .ogg.
TEST(RingtonePage, OffersM4rToAppleDevicesAndOggToOthers)
{
    const std::pair<const char*, const char*> cases[] = {
        {kIPhone, "Hook.m4r"}, {kIPadAsMac, "Hook.m4r"}, {"Mozilla/5.0 (iPad; CPU OS 16_0 like Mac OS X)", "Hook.m4r"},
        {kAndroid, "Hook.ogg"}, {"", "Hook.ogg"}, {"curl/7.88.1", "Hook.ogg"},
    };
    for (const auto& [userAgent, file] : cases) {
        const std::string page = phone::BuildRingtonePage(Content(), userAgent);
        const std::string other = std::string(file) == "Hook.m4r" ? "Hook.ogg" : "Hook.m4r";
        EXPECT_NE(page.find("<a href=\"" + std::string(file) + "\" download>"), std::string::npos) << userAgent;
        EXPECT_NE(page.find("<audio controls preload=\"metadata\" src=\"" + std::string(file) + "\">"), std::string::npos);
        EXPECT_EQ(page.find(other), std::string::npos) << userAgent;
    }
}

TEST(RingtonePage, ShowsTheNameAndLength)
{
    const std::string page = phone::BuildRingtonePage(Content(), kAndroid);
    EXPECT_NE(page.find("<title>Hook</title>"), std::string::npos);
    EXPECT_NE(page.find("<h1>Hook</h1>"), std::string::npos);
    // 27400 ms is 27.4 s, which rounds to 27 s and shows as minutes 0 and seconds 27.
    EXPECT_NE(page.find("<p>0:27</p>"), std::string::npos);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
}

// Milliseconds are rounded half up to whole seconds, then split. 499 gives 0 s and 500 gives 1 s.
// 59500 gives 60 s, which carries into the minutes as 1:00. 754000 gives 754 s, or 12×60+34, so
// 12:34. Seconds are padded to two digits, minutes are not, and a negative length shows as 0:00.
TEST(RingtonePage, LengthText)
{
    EXPECT_EQ(phone::LengthText(0), "0:00");
    EXPECT_EQ(phone::LengthText(499), "0:00");
    EXPECT_EQ(phone::LengthText(500), "0:01");
    EXPECT_EQ(phone::LengthText(59499), "0:59");
    EXPECT_EQ(phone::LengthText(59500), "1:00");
    EXPECT_EQ(phone::LengthText(754000), "12:34");
    EXPECT_EQ(phone::LengthText(-5), "0:00");
}

TEST(RingtonePage, EscapesTheNameInTextAndLinks)
{
    // The agent is Android, so only the .ogg name reaches the page. It is HTML-escaped in the link
    // text, with its UTF-8 bytes left as they are. In the href it is percent-encoded byte by byte:
    // quote %22, space %20, parentheses %28/%29, slash %2F.
    const phone::RingtonePageContent content {"<b>\"Rock\" & 'Roll'</b>", 1000, "x.m4r",
                                              "\"><script>alert(1)</script> Caf\xC3\xA9.ogg"};
    const std::string page = phone::BuildRingtonePage(content, kAndroid);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_NE(page.find("<h1>&lt;b&gt;&quot;Rock&quot; &amp; &#39;Roll&#39;&lt;/b&gt;</h1>"), std::string::npos);
    EXPECT_NE(page.find("href=\"%22%3E%3Cscript%3Ealert%281%29%3C%2Fscript%3E%20Caf%C3%A9.ogg\""), std::string::npos);
    EXPECT_NE(page.find(">&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt; Caf\xC3\xA9.ogg</a>"), std::string::npos);
}

// The texts between each opening and closing tag of a kind ("li", "h2", "p").
std::vector<std::string> TextsIn(const std::string& page, const std::string& tag)
{
    std::vector<std::string> texts;
    const std::string open = "<" + tag + ">";
    const std::string close = "</" + tag + ">";
    // The search restarts one past the last match, and matches only a bare tag with no attributes.
    // With no closing tag, end is npos and the wrapped length makes substr take the rest of the
    // page.
    for (size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
        const size_t end = page.find(close, at);
        texts.push_back(page.substr(at + open.size(), end - at - open.size()));
    }
    return texts;
}

std::string PageFor(const char* userAgent, const std::string& acceptLanguage)
{
    // Goes through the overload that also takes the Accept-Language header, unlike the tests
    // above, which pass only the agent.
    return phone::BuildRingtonePage(Content(), userAgent, acceptLanguage);
}

TEST(PageLanguage, TheFirstOfThePhonesLanguagesThatWeHave)
{
    // Highest q wins, and ties keep header order ("ru" before "pl"). q=0, a q that does not parse
    // and a q above 1 all drop the entry. Matching ignores case. English counts as a language we
    // have and yields "", so "en" above "de" gives "". Any "pt" maps to pt_BR. "zh", "zh-CN" and
    // "zh-Hans-*" map to zh_CN, but "zh-TW" and "zh-Hant" do not.
    const std::pair<const char*, const char*> cases[] = {
        {"de-DE,de;q=0.9,en;q=0.8", "de"},
        {"DE-de", "de"},
        {"en-US,en;q=0.9,de;q=0.8", ""},
        {"en-GB", ""},
        {"fr;q=0.5, ja;q=0.8", "ja"},
        {"nl-NL,nl;q=0.9,it;q=0.5,en;q=0.3", "it"},
        {"nl,de;q=0", ""},
        {"ru;q=0.4,pl;q=0.4", "ru"},
        {"pt-BR", "pt_BR"},
        {"pt-PT,pt;q=0.9", "pt_BR"},
        {"es-419,es;q=0.9", "es"},
        {"zh-CN", "zh_CN"},
        {"zh", "zh_CN"},
        {"zh-Hans-HK", "zh_CN"},
        {"zh-TW", ""},
        {"zh-Hant", ""},
        {"zh-HK,zh;q=0.5", "zh_CN"},
        {"de;q=abc,fr;q=0.2", "fr"},
        {"de;q=2,fr;q=0.2", "fr"},
        {"*", ""},
        {"", ""},
        {" , ;q=1,", ""},
    };
    for (const auto& [header, language] : cases)
        EXPECT_EQ(phone::PageLanguageFor(header), language) << header;
}

TEST(RingtonePage, SpeaksThePhonesLanguage)
{
    // The lang attribute uses the hyphenated form ("pt-BR", "zh-CN"), while PageLanguageFor
    // returns underscores. A language without a translation, like "ko-KR", falls back to English.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"de-DE,de;q=0.9", "<html lang=\"de\">", "Herunterladen<br>Hook.ogg</a>"},
        {"pt-BR", "<html lang=\"pt-BR\">", "Baixar<br>Hook.ogg</a>"},
        {"ja", "<html lang=\"ja\">", "\xE3\x83\x80\xE3\x82\xA6\xE3\x83\xB3\xE3\x83\xAD\xE3\x83\xBC\xE3\x83\x89<br>"},
        {"zh-CN", "<html lang=\"zh-CN\">", "\xE4\xB8\x8B\xE8\xBD\xBD<br>Hook.ogg</a>"},
        {"ko-KR", "<html lang=\"en\">", "Download<br>Hook.ogg</a>"},
        {"", "<html lang=\"en\">", "Download<br>Hook.ogg</a>"},
    };
    for (const auto& [header, lang, button] : cases) {
        const std::string page = PageFor(kAndroid, header);
        EXPECT_NE(page.find(lang), std::string::npos) << header;
        EXPECT_NE(page.find(button), std::string::npos) << header << page;
    }
}

// Every text of the page, for every kind of phone, is translated in every language:
// nothing of the English page's headings, steps and notes is left on a translated one.
TEST(RingtonePage, EveryLanguageTranslatesEveryText)
{
    // These are header values, not the codes PageLanguageFor returns.
    const char* const languages[] = {"de", "fr", "es", "it", "pt-BR", "pl", "ru", "zh-CN", "ja"};
    // The three agents cover the iOS, Android and generic steps, since each gets different list
    // items.
    for (const char* userAgent : {kIPhone, kAndroid, "curl/7.88.1"}) {
        const std::string english = PageFor(userAgent, "en");
        std::vector<std::string> texts = TextsIn(english, "li");
        for (const char* tag : {"h2", "p"})
            for (const std::string& text : TextsIn(english, tag))
                if (text.find("Hook") == std::string::npos && text != "0:27")
                    texts.push_back(text);
        // Guards against a vacuous pass if TextsIn found almost nothing on the English page.
        ASSERT_GE(texts.size(), 2u);
        for (const char* language : languages) {
            const std::string page = PageFor(userAgent, language);
            EXPECT_EQ(page.find(">Download<br>"), std::string::npos) << language;
            for (const std::string& text : texts)
                EXPECT_EQ(page.find(text), std::string::npos) << language << ": \"" << text << "\" is not translated";
            // The same number of steps, so a translation neither drops nor merges one.
            EXPECT_EQ(TextsIn(page, "li").size(), TextsIn(english, "li").size()) << language;
        }
    }
}

TEST(RingtonePage, GivesTheStepsOfThePhonesSystem)
{
    // The iOS agent gets the iOS route and its version caveat, and no word of Android or the
    // Ringtones folder.
    const std::string iPhone = PageFor(kIPhone, "en");
    EXPECT_NE(iPhone.find("GarageBand"), std::string::npos);
    EXPECT_NE(iPhone.find("Share \xE2\x86\x92 Ringtone \xE2\x86\x92 Export"), std::string::npos);
    EXPECT_NE(iPhone.find("differ between iOS versions"), std::string::npos);
    EXPECT_EQ(iPhone.find("Android"), std::string::npos);
    EXPECT_EQ(iPhone.find("Ringtones folder"), std::string::npos);

    const std::string android = PageFor(kAndroid, "en");
    EXPECT_NE(android.find("Download folder"), std::string::npos);
    EXPECT_NE(android.find("Settings \xE2\x86\x92 Sound \xE2\x86\x92 Phone ringtone"), std::string::npos);
    EXPECT_NE(android.find("My sounds \xE2\x86\x92 +"), std::string::npos);
    EXPECT_NE(android.find("Ringtones folder"), std::string::npos);
    EXPECT_NE(android.find("differ between phone makers"), std::string::npos);
    EXPECT_EQ(android.find("GarageBand"), std::string::npos);
    EXPECT_EQ(android.find("iOS"), std::string::npos);

    // A desktop Linux agent is neither iOS nor Android. It gets only the generic Ringtones-folder
    // note, with no system-settings path.
    const std::string other = PageFor("Mozilla/5.0 (X11; Linux x86_64; rv:125.0) Gecko/20100101 Firefox/125.0", "en");
    EXPECT_NE(other.find("Ringtones folder"), std::string::npos);
    EXPECT_EQ(other.find("GarageBand"), std::string::npos);
    EXPECT_EQ(other.find("Settings \xE2\x86\x92"), std::string::npos);
}

// Small and plain: it fits a phone's screen and fetches nothing, and runs no script.
TEST(RingtonePage, IsSelfContained)
{
    for (const char* userAgent : {kIPhone, kAndroid}) {
        const std::string page = PageFor(userAgent, "de");
        EXPECT_NE(page.find("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"),
                  std::string::npos);
        // "//" also catches protocol-relative links. Together these forbid any script, stylesheet,
        // image, frame, CSS import or CSS url() that could load something else.
        for (const char* never : {"http:", "https:", "//", "<script", "<link", "<img", "<iframe", "@import", "url("})
            EXPECT_EQ(page.find(never), std::string::npos) << never;
        // The whole page, translated into German, must stay under 4 KiB.
        EXPECT_LT(page.size(), 4096u);
    }
}

TEST(RingtonePage, EscapesTheNameInATranslatedPage)
{
    const phone::RingtonePageContent content {"<i>Caf\xC3\xA9 & \"Co\"</i>", 3000, "a<b>.m4r", "a<b>.ogg"};
    // With the iOS agent and French, the .m4r link is chosen, so escaping is checked on a
    // translated page and a different file name.
    const std::string page = phone::BuildRingtonePage(content, kIPhone, "fr-FR");
    EXPECT_EQ(page.find("<i>"), std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_NE(page.find("<h1>&lt;i&gt;Caf\xC3\xA9 &amp; &quot;Co&quot;&lt;/i&gt;</h1>"), std::string::npos);
    EXPECT_NE(page.find("<br>a&lt;b&gt;.m4r</a>"), std::string::npos);
    EXPECT_NE(page.find("href=\"a%3Cb%3E.m4r\""), std::string::npos);
}

}  // namespace
