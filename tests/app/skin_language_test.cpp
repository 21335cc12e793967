// The skin in the window's language: the pictures that carry text (the background, the
// banner, Open and Save, the About dialog's background) are taken from ":/skin/<language>/"
// where the build drew them, at 1x and at 2x; every other picture stays the English one.
#include <gtest/gtest.h>

#include <QApplication>
#include <map>

#include "app/Skin.h"
#include "app/aboutUnit.h"
#include "app/mainunit.h"

namespace {

// Every picture the window and the About dialog show, 1x and 2x, by the picture's name
// ("btnOpen_over", "imgBack@2x").
using ShownPictures = std::map<QString, QImage>;

void AddPicture(ShownPictures& shown, const QString& name, const TPicture& picture)
{
    shown[name] = picture.Image();
    shown[name + "@2x"] = picture.DoubleImage();
}

ShownPictures PicturesShownIn(const QString& language)
{
    SetSkinLanguage(language);
    ShownPictures shown;
    {
        TMainForm form;
        AddPicture(shown, "imgBack", form.imgBack->Picture());
        AddPicture(shown, "imgAd", form.imgAd->Picture());
        for (TMouseEffectImage* button : form.findChildren<TMouseEffectImage*>()) {
            const QString name = button->objectName();
            AddPicture(shown, name, button->OriginPicture());
            AddPicture(shown, name + "_over", button->OverPicture());
            AddPicture(shown, name + "_down", button->DownPicture());
        }
        TAboutForm about;
        AddPicture(shown, "AboutBack", about.Image1->Picture());
    }
    SetSkinLanguage(QString());
    return shown;
}

bool CarriesText(const QString& name)
{
    for (const char* picture : {"imgBack", "imgAd", "AboutBack", "btnOpen", "btnSave"})
        if (name.startsWith(QLatin1String(picture)))
            return true;
    return false;
}

TEST(SkinLanguage, GermanPicturesWhereTheyCarryTextTheEnglishOnesElsewhere)
{
    const ShownPictures english = PicturesShownIn(QString());
    const ShownPictures german = PicturesShownIn("de");
    ASSERT_EQ(english.size(), german.size());
    // Twelve buttons of three pictures, the background, the banner and the About
    // dialog's background; each at 1x and 2x.
    EXPECT_EQ(english.size(), size_t((12 * 3 + 3) * 2));
    int translated = 0;
    for (const auto& [name, englishImage] : english) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(german.count(name), 1u);
        const QImage& germanImage = german.at(name);
        ASSERT_FALSE(englishImage.isNull());
        ASSERT_FALSE(germanImage.isNull());
        EXPECT_EQ(germanImage.size(), englishImage.size());
        EXPECT_EQ(germanImage.devicePixelRatio(), englishImage.devicePixelRatio());
        if (CarriesText(name)) {
            EXPECT_NE(germanImage, englishImage);
            ++translated;
        } else {
            EXPECT_EQ(germanImage, englishImage);
        }
    }
    // Open and Save with their hover and pressed pictures, and the three backgrounds.
    EXPECT_EQ(translated, (2 * 3 + 3) * 2);
}

TEST(SkinLanguage, PicturePathsPreferTheLanguageAndFallBackToEnglish)
{
    const struct {
        const char* language;
        const char* fileName;
        const char* path;
    } cases[] = {
        {"de", "btnOpen.jpg", ":/skin/de/btnOpen.jpg"},
        {"de", "btnOpen@2x.jpg", ":/skin/de/btnOpen@2x.jpg"},
        {"de", "btnSave_down@2x.bmp", ":/skin/de/btnSave_down@2x.bmp"},
        {"ja", "imgAd.jpg", ":/skin/ja/imgAd.jpg"},
        // A picture without text has no copy in the language.
        {"de", "btnPlay.jpg", ":/skin/btnPlay.jpg"},
        {"de", "btnPlay@2x.jpg", ":/skin/btnPlay@2x.jpg"},
        // A language the build drew nothing for, and English.
        {"xx", "btnOpen.jpg", ":/skin/btnOpen.jpg"},
        {"", "btnOpen@2x.jpg", ":/skin/btnOpen@2x.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.fileName);
        SetSkinLanguage(c.language);
        EXPECT_EQ(SkinPicturePath(c.fileName), c.path);
    }
    SetSkinLanguage(QString());
}

}  // namespace
