// The window in the user's language: started through the same path as main()
// (PrepareWindowApplication), the window shows its labels, hints, tooltips, menus and
// About dialog in German when the environment asks for German, and in English, exactly
// as always, when it does not.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QGlyphRun>
#include <QTest>
#include <QTextLayout>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "app/SelectionTimeEditing.h"
#include "app/WindowStart.h"
#include "app/aboutUnit.h"
#include "controls/TimeFieldEditor.h"
#include "platform/UiLanguage.h"
#include "platform/WindowTranslation.h"
#include "strip/WaveRender.h"
#include "support/WindowFixture.h"

namespace {

const char* const kLanguageVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Sets the language variables for one case (those not named are unset) and puts back
// the environment and English afterwards.
class LanguageEnvironment {
public:
    // Each of the four variables is saved before it is changed, so the destructor can put back
    // exactly what the test process started with. A variable a case does not name is unset, so the
    // outer environment cannot decide the case.
    explicit LanguageEnvironment(const std::map<std::string, std::string>& variables)
    {
        for (const char* name : kLanguageVariables) {
            if (const char* value = std::getenv(name))
                saved_[name] = value;
            const auto given = variables.find(name);
            if (given == variables.end())
                unsetenv(name);
            else
                setenv(name, given->second.c_str(), 1);
        }
    }
    // Variables that were unset at construction are unset again, so one case's values never reach
    // the next case. Install(QString()) then leaves the application in English for later tests, as
    // the last test below checks.
    ~LanguageEnvironment()
    {
        for (const char* name : kLanguageVariables) {
            const auto old = saved_.find(name);
            if (old == saved_.end())
                unsetenv(name);
            else
                setenv(name, old->second.c_str(), 1);
        }
        WindowTranslation::Install(QString());
    }

private:
    // Holds only the variables that were set when the object was built; a name missing here means
    // "unset it afterwards".
    std::map<std::string, std::string> saved_;
};

// The window's texts that a language changes, as the user meets them.
struct WindowTexts {
    // The fields are listed in the same order as the values in kGerman and kEnglish, which fill
    // them by position. Moving a field here changes which expected text it is compared with.
    QString fileName, beginPos, currentPos, statusDisplay, about;
    QString playHint, playTooltip, openTooltip, suggestMenu, lengthsMenu, undoMenu;
    QString aboutTitle, aboutVersion, aboutContinue;
};

// The window's fields come from the live form. The three About fields are left empty in the list
// and filled from a TAboutForm built as the form's child, so the dialog's texts come from the
// language installed when this runs.
WindowTexts TextsOf(TMainForm& form)
{
    WindowTexts texts{form.lblFilename->Caption(),
                      form.lblBeginPos->Caption(),
                      form.lblCurrentPos->Caption(),
                      form.lbl_status->Caption(),
                      form.lblAbout->Caption(),
                      form.btnPlay->Hint(),
                      form.btnPlay->toolTip(),
                      form.btnOpen->toolTip(),
                      form.actSuggest->text(),
                      form.findChild<QMenu*>("menuRingtoneLength")->title(),
                      form.actUndoSelection->text(),
                      {},
                      {},
                      {}};
    TAboutForm about(&form);
    texts.aboutTitle = about.windowTitle();
    texts.aboutVersion = about.Label1->Caption();
    texts.aboutContinue = about.SpeedButton1->text();
    return texts;
}

// The fields are compared one by one, so a failure names the exact text that differs rather than
// the whole struct.
void ExpectTexts(const WindowTexts& shown, const WindowTexts& expected)
{
    EXPECT_EQ(shown.fileName, expected.fileName);
    EXPECT_EQ(shown.beginPos, expected.beginPos);
    EXPECT_EQ(shown.currentPos, expected.currentPos);
    EXPECT_EQ(shown.statusDisplay, expected.statusDisplay);
    EXPECT_EQ(shown.about, expected.about);
    EXPECT_EQ(shown.playHint, expected.playHint);
    EXPECT_EQ(shown.playTooltip, expected.playTooltip);
    EXPECT_EQ(shown.openTooltip, expected.openTooltip);
    EXPECT_EQ(shown.suggestMenu, expected.suggestMenu);
    EXPECT_EQ(shown.lengthsMenu, expected.lengthsMenu);
    EXPECT_EQ(shown.undoMenu, expected.undoMenu);
    EXPECT_EQ(shown.aboutTitle, expected.aboutTitle);
    EXPECT_EQ(shown.aboutVersion, expected.aboutVersion);
    EXPECT_EQ(shown.aboutContinue, expected.aboutContinue);
}

// The key names come from Qt's own German texts (qt6-translations-l10n).
const WindowTexts kGerman{"Dateiname:",
                          "Anfang: ",
                          "Position: ",
                          "Abspielen",
                          "Über",
                          "Abspielen",
                          "Abspielen (Leertaste)",
                          "Öffnen (Strg+O)",
                          "Klingelton vorschlagen",
                          "Klingeltonlänge",
                          "Rückgängig",
                          "Über",
                          "( Version 1.20 )",
                          "&Weiter"};

// The version text is the same as in kGerman, so it is the one field that does not depend on the
// language.
const WindowTexts kEnglish{"File Name:",
                           "Begin Pos: ",
                           "Current Pos: ",
                           "Play",
                           "About",
                           "Play",
                           "Play (Space)",
                           "Open (Ctrl+O)",
                           "Suggest a ringtone",
                           "Ringtone length",
                           "Undo",
                           "About",
                           "( Version 1.20 )",
                           "&Continue"};

// expected refers to kGerman or kEnglish, which are namespace constants and outlive every case.
struct LanguageCase {
    const char* what;
    std::map<std::string, std::string> environment;
    const WindowTexts& expected;
};

// These cases expect LANGUAGE to win over an English LANG, but LANG=C to give English even when
// LANGUAGE asks for German. When no variable is set, the window is in English.
const LanguageCase kCases[] = {
    {"LANGUAGE=de", {{"LANGUAGE", "de"}}, kGerman},
    {"LANG=de_DE.UTF-8", {{"LANG", "de_DE.UTF-8"}}, kGerman},
    {"LANGUAGE=de over an English locale", {{"LANGUAGE", "de"}, {"LANG", "en_US.UTF-8"}}, kGerman},
    {"LANG=C", {{"LANGUAGE", "de"}, {"LANG", "C"}}, kEnglish},
    {"nothing set", {}, kEnglish},
};

}  // namespace

TEST(WindowLanguageTest, TheWindowSpeaksTheLanguageTheEnvironmentAsksFor)
{
    // Each case first sets its environment, then calls PrepareWindowApplication, which chooses the
    // language from it, and then builds a new window. The environment is declared before the
    // window, so it is destroyed after it.
    for (const LanguageCase& c : kCases) {
        SCOPED_TRACE(c.what);
        LanguageEnvironment environment(c.environment);
        PrepareWindowApplication();
        fixtures::WindowFixture w;
        ExpectTexts(TextsOf(*w.form), c.expected);
    }
}

TEST(WindowLanguageTest, StatusAndFileTextsFollowTheLanguage)
{
    LanguageEnvironment environment(std::map<std::string, std::string>{{"LANGUAGE", "de"}});
    PrepareWindowApplication();
    fixtures::WindowFixture w;
    // Without a song the commands tell so in the status bar.
    w.form->SuggestClick();
    EXPECT_EQ(w.form->sb_status->Caption(), "Öffnen Sie zuerst einen Titel: Aus ihm wird der Klingelton vorgeschlagen.");
    // An open file's properties and the selection's times.
    const std::string song = w.files.file("song.wav");
    ASSERT_TRUE(fixtures::MakeTone(song, 3.0));
    w.Open(song);
    ASSERT_TRUE(w.form->FRender);
    // The label below shows 1250 as 00:00:01.250, so MediaTime counts milliseconds here.
    w.form->FRender->SetBeginTime(MediaTime{1250});
    w.Idle();
    EXPECT_EQ(w.form->lblFilename->Caption(), "Dateiname: " + QString::fromStdString(song));
    EXPECT_EQ(w.form->lblSampleRate->Caption(), "Abtastrate: 44100");
    // Only the prefix is checked, because the length shown depends on the tone MakeTone wrote.
    EXPECT_TRUE(w.form->lblLength->Caption().startsWith("Dauer: ")) << w.form->lblLength->Caption().toStdString();
    EXPECT_EQ(w.form->lblBeginPos->Caption(), "Anfang: 00:00:01.250");
    // A time typed that is no time is refused in German.
    w.form->TimeEditing()->Edit(SelectionField::Begin);
    auto* editor = w.form->findChild<TimeFieldEditor*>("timeFieldEditor");
    ASSERT_NE(editor, nullptr);
    editor->setText("zwei");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(w.form->sb_status->Caption(),
              "„zwei“ ist keine Zeit: Geben Sie sie als 83.456, 1:23.456 oder 00:01:23.456 ein.");
}

TEST(WindowLanguageTest, EveryLanguageHasItsCatalogueInTheProgram)
{
    // Every language that TranslatedLanguages lists must have a catalogue file at the path
    // WindowTranslation would load it from.
    for (const QString& language : TranslatedLanguages())
        EXPECT_TRUE(QFile::exists(WindowTranslation::CataloguePath(language))) << language.toStdString();
}

TEST(WindowLanguageTest, ALanguageReplacesTheOneBeforeAndEnglishNeedsNone)
{
    // The context "TMainForm" and the source text "Play" are the key that the catalogue
    // translates.
    ASSERT_TRUE(WindowTranslation::Install("de"));
    EXPECT_EQ(WindowTranslation::Language(), "de");
    EXPECT_EQ(QCoreApplication::translate("TMainForm", "Play"), "Abspielen");
    // A language without a catalogue leaves the window in English, nothing of German kept.
    EXPECT_FALSE(WindowTranslation::Install("eo"));
    EXPECT_EQ(WindowTranslation::Language(), QString());
    EXPECT_EQ(QCoreApplication::translate("TMainForm", "Play"), "Play");
    ASSERT_TRUE(WindowTranslation::Install("de"));
    EXPECT_TRUE(WindowTranslation::Install(QString()));
    EXPECT_EQ(WindowTranslation::Language(), QString());
    EXPECT_EQ(QCoreApplication::translate("TMainForm", "Play"), "Play");
}

TEST(WindowLanguageTest, TheWindowsFontReachesChineseAndJapaneseGlyphs)
{
    // The skin's font has no such glyphs: Qt takes them from a font that has (Debian's
    // fonts-wqy-microhei), so that a Chinese or Japanese catalogue shows its texts.
    fixtures::WindowFixture w;
    for (const QString& text : {QStringLiteral("建议铃声"), QStringLiteral("着信音を提案")}) {
        SCOPED_TRACE(text.toStdString());
        // The text is laid out in the label's own font, so Qt's font fallback applies exactly as
        // it does in the window.
        QTextLayout layout(text, w.form->lblBeginPos->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int drawn = 0;
        // Glyph index 0 is a font's missing glyph, so only characters that some font could draw
        // are counted.
        for (const QGlyphRun& run : layout.glyphRuns())
            for (quint32 glyph : run.glyphIndexes())
                drawn += glyph != 0 ? 1 : 0;
        // Every character in both texts is one UTF-16 unit, so one drawn glyph per character makes
        // the count equal text.size().
        EXPECT_EQ(drawn, text.size());
    }
}
