// The texts drawn into the skin's pictures: in English and in every language whose
// catalogue the build compiled, each text fits the box its picture gives it, at no less
// than 80 % of its size, and only the texts whose design allows it are cut short.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <string>

#include "SkinTexts.h"

namespace {

// What is wrong with a text as it is drawn, or an empty string.
std::string FitProblem(const SkinText& skinText, const FittedSkinText& fitted)
{
    std::string problem;
    if (!fitted.fits)
        problem += "does not fit its box of " + std::to_string(skinText.box.width()) + " x " +
                   std::to_string(skinText.box.height()) + " pixels; ";
    if (fitted.elided && !skinText.mayElide)
        problem += "is cut short, which its design forbids; ";
    if (fitted.wrapped && !skinText.mayWrap)
        problem += "is broken into lines, which its design forbids; ";
    if (fitted.font.pixelSize() < SmallestPixelSize(skinText.pixelSize))
        problem += "is smaller than 80 % of its size; ";
    return problem;
}

// Checks every skin text as the installed translators give it.
void ExpectEveryTextFits(const std::string& language)
{
    const std::vector<FittedSkinText> fitted = FitTranslatedSkinTexts();
    ASSERT_EQ(fitted.size(), SkinTexts().size());
    for (const SkinText& skinText : SkinTexts()) {
        const FittedSkinText& text = fitted[static_cast<size_t>(skinText.id)];
        EXPECT_EQ(FitProblem(skinText, text), "")
            << language << ": \"" << text.text.toStdString() << "\" in " << skinText.picture;
    }
    // The two buttons' captions are drawn at one size, and so are the panel headings.
    const auto size = [&](SkinTextId id) { return fitted[static_cast<size_t>(id)].font.pixelSize(); };
    EXPECT_EQ(size(SkinTextId::OpenCaption), size(SkinTextId::SaveCaption)) << language;
    EXPECT_EQ(size(SkinTextId::InfoPanelHeading), size(SkinTextId::SelectionPanelHeading)) << language;
    EXPECT_EQ(size(SkinTextId::FilePanelHeading), size(SkinTextId::InfoPanelHeading)) << language;
}

TEST(SkinTexts, EnglishTextsFitAtTheirDesignedSize)
{
    // The English pictures are drawn exactly as designed: nothing shrunk, wrapped or cut.
    const std::vector<FittedSkinText> fitted = FitTranslatedSkinTexts();
    for (const SkinText& skinText : SkinTexts()) {
        const FittedSkinText& text = fitted[static_cast<size_t>(skinText.id)];
        SCOPED_TRACE(skinText.source);
        EXPECT_EQ(text.text, skinText.source);
        EXPECT_EQ(text.font.pixelSize(), skinText.pixelSize);
        EXPECT_TRUE(text.fits);
        EXPECT_FALSE(text.wrapped);
        EXPECT_FALSE(text.elided);
    }
}

TEST(SkinTexts, EveryCatalogueFitsEveryBox)
{
    int catalogues = 0;
    for (const QString& language : QString(TALLOWICK_LANGUAGES).split(',')) {
        const QString path = QStringLiteral(TALLOWICK_SKIN_CATALOGUES "/tallowick_%1.qm").arg(language);
        if (!QFile::exists(path))
            continue;
        QTranslator translator;
        ASSERT_TRUE(translator.load(path)) << path.toStdString();
        QCoreApplication::installTranslator(&translator);
        ExpectEveryTextFits(language.toStdString());
        QCoreApplication::removeTranslator(&translator);
        ++catalogues;
    }
    EXPECT_GT(catalogues, 0);
}

TEST(SkinTexts, GermanCaptionsShrinkTogether)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(TALLOWICK_SKIN_CATALOGUES "/tallowick_de.qm")));
    QCoreApplication::installTranslator(&translator);
    const std::vector<FittedSkinText> fitted = FitTranslatedSkinTexts();
    QCoreApplication::removeTranslator(&translator);
    const FittedSkinText& open = fitted[static_cast<size_t>(SkinTextId::OpenCaption)];
    const FittedSkinText& save = fitted[static_cast<size_t>(SkinTextId::SaveCaption)];
    EXPECT_EQ(open.text, "Öffnen");
    EXPECT_EQ(save.text, "Speichern");
    // "Speichern" is too wide at 15 pixels; "Öffnen" is drawn at its size.
    EXPECT_LT(save.font.pixelSize(), 15);
    EXPECT_EQ(open.font.pixelSize(), save.font.pixelSize());
}

// The fitting rule on made-up translations: shrinking first, then wrapping or cutting
// short where the design allows it, and a text that still does not fit is reported.
TEST(SkinTexts, FittingRule)
{
    const QString veryLong = QString("Wordy ").repeated(40).trimmed();
    const struct {
        SkinTextId id;
        QString text;
        bool shrunk;
        bool wrapped;
        bool elided;
        bool fine;   // no FitProblem
    } cases[] = {
        {SkinTextId::OpenCaption, "Open", false, false, false, true},
        {SkinTextId::SaveCaption, "Speichern", true, false, false, true},
        {SkinTextId::OpenCaption, "打开", false, false, false, true},
        // Too wide even at 80 %, and a caption is never cut short.
        {SkinTextId::SaveCaption, "Enregistrer sous", true, false, false, false},
        {SkinTextId::InfoPanelHeading, veryLong, true, false, false, false},
        {SkinTextId::AboutCredit, veryLong, true, false, false, false},
        // The banner's hint is cut short on its one line.
        {SkinTextId::BannerHint, veryLong, true, false, true, true},
        // The About description goes onto a third line, at a smaller size, before it is
        // cut short.
        {SkinTextId::AboutDescription,
         "Schneidet Klingeltöne aus MP3-, WAV-, WMA- und FLAC-Dateien heraus\nund speichert sie als MP3, AMR "
         "oder M4R für jedes Telefon.",
         true, true, false, true},
        {SkinTextId::AboutDescription, veryLong, true, false, true, true},
    };
    for (const auto& c : cases) {
        const SkinText& skinText = SkinTextOf(c.id);
        SCOPED_TRACE(c.text.toStdString());
        const FittedSkinText fitted = FitSkinText(skinText, c.text);
        EXPECT_EQ(fitted.font.pixelSize() < skinText.pixelSize, c.shrunk);
        EXPECT_EQ(fitted.wrapped, c.wrapped);
        EXPECT_EQ(fitted.elided, c.elided);
        EXPECT_EQ(FitProblem(skinText, fitted).empty(), c.fine);
        if (c.elided)
            EXPECT_TRUE(fitted.text.endsWith(QChar(0x2026)));
        else
            EXPECT_EQ(fitted.text, c.text);
    }
}

}  // namespace
