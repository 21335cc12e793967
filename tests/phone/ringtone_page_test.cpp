// The phone's page: the file that suits the phone, and every text escaped.
#include "phone/RingtonePage.h"

#include <gtest/gtest.h>

namespace {

const char kIPhone[] = "Mozilla/5.0 (iPhone; CPU iPhone OS 17_4 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
                       "Version/17.4 Mobile/15E148 Safari/604.1";
const char kIPadAsMac[] = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
                          "Version/17.4 Safari/605.1.15";
const char kAndroid[] = "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
                        "Chrome/124.0.0.0 Mobile Safari/537.36";

phone::RingtonePageContent Content()
{
    return {"Hook", 27400, "Hook.m4r", "Hook.ogg"};
}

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
    EXPECT_NE(page.find("<p>0:27</p>"), std::string::npos);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
}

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
    const phone::RingtonePageContent content {"<b>\"Rock\" & 'Roll'</b>", 1000, "x.m4r",
                                              "\"><script>alert(1)</script> Caf\xC3\xA9.ogg"};
    const std::string page = phone::BuildRingtonePage(content, kAndroid);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_NE(page.find("<h1>&lt;b&gt;&quot;Rock&quot; &amp; &#39;Roll&#39;&lt;/b&gt;</h1>"), std::string::npos);
    EXPECT_NE(page.find("href=\"%22%3E%3Cscript%3Ealert%281%29%3C%2Fscript%3E%20Caf%C3%A9.ogg\""), std::string::npos);
    EXPECT_NE(page.find(">&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt; Caf\xC3\xA9.ogg</a>"), std::string::npos);
}

}  // namespace
