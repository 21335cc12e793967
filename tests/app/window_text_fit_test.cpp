// Texts in fixed boxes, in every language that has a catalogue (and in English): the
// window's labels of fixed width hold their texts whole, with the longest values they
// show; the hint echo grows within the transport panel's display and ends in "…" where a
// hint is longer; the About link stays within the file panel; the status bar's texts
// stay within the window; the About dialog's button and version fit the dialog. Each is
// measured in the font the window draws it with.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>
#include <string>
#include <vector>

#include "app/aboutUnit.h"
#include "platform/UiLanguage.h"
#include "platform/WindowTranslation.h"
#include "strip/WaveRender.h"
#include "support/WindowFixture.h"

namespace {

// Edges drawn in the background picture (resources/skin/make_skin.cpp).
constexpr int kStatusDisplayRight = 582;   // the transport panel's display
constexpr int kFilePanelRight = 163;       // the file panel, within its border
constexpr int kWindowWidth = 598;
// A push button's frame and margins around its text.
constexpr int kButtonMargins = 8;

int TextWidth(const QWidget& widget, const QString& text)
{
    return QFontMetrics(widget.font()).horizontalAdvance(text);
}

// A label of fixed width shows its whole caption.
void ExpectFits(const TLabel& label)
{
    EXPECT_LE(TextWidth(label, label.Caption()), label.width())
        << label.objectName().toStdString() << ": " << label.Caption().toStdString();
}

// The languages to measure: English and each one whose catalogue installs.
std::vector<QString> MeasuredLanguages()
{
    std::vector<QString> languages{QString()};
    for (const QString& language : TranslatedLanguages())
        if (WindowTranslation::Install(language))
            languages.push_back(language);
    WindowTranslation::Install(QString());
    return languages;
}

class WindowTextFitTest : public ::testing::TestWithParam<QString> {
protected:
    WindowTextFitTest() { WindowTranslation::Install(GetParam()); }
    ~WindowTextFitTest() override { WindowTranslation::Install(QString()); }
    fixtures::WindowFixture w;
};

}  // namespace

TEST_P(WindowTextFitTest, FixedLabelsHoldTheirTexts)
{
    TMainForm& form = *w.form;
    const std::vector<TLabel*> fixed = {form.lblFilename,   form.lblBitrate,  form.lblChannel,
                                        form.lblSampleRate, form.lblLength,   form.lblBeginPos,
                                        form.lblEndPos,     form.lblSelectedLength, form.lblCurrentPos};
    for (const TLabel* label : fixed)
        ExpectFits(*label);

    // With a file open, its properties and the selection's times to the millisecond.
    const std::string song = w.files.file("song.wav");
    ASSERT_TRUE(fixtures::MakeTone(song, 3.0));
    w.Open(song);
    ASSERT_TRUE(form.FRender);
    form.FRender->SetBeginTime(MediaTime{1250});
    form.FRender->SetEndTime(MediaTime{2750});
    w.Idle();
    for (const TLabel* label : fixed) {
        if (label == form.lblFilename)
            continue;
        ExpectFits(*label);
    }
    // A path of any length is shortened in the middle, and the file's name shows.
    const QString shown = form.lblFilename->ShownText();
    EXPECT_LE(TextWidth(*form.lblFilename, shown), form.lblFilename->width()) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("song.wav")) << shown.toStdString();
}

TEST_P(WindowTextFitTest, HintsStayWithinTheTransportDisplay)
{
    TMainForm& form = *w.form;
    for (TMouseEffectImage* button : {form.btnPlay, form.btnMarkStart, form.btnMarkEnd, form.btnPlaySelected,
                                      form.btnMoveLeft, form.btnMoveRight, form.MouseEffectImage1, form.btnSuggest}) {
        form.TransportButtonMouseMove(button, Qt::NoButton, Qt::NoModifier, 1, 1);
        const TLabel& echo = *form.lbl_status;
        SCOPED_TRACE(echo.Caption().toStdString());
        EXPECT_EQ(echo.Caption(), button->Hint());
        EXPECT_LE(echo.x() + echo.width(), kStatusDisplayRight);
        // Whole, or visibly shortened.
        if (TextWidth(echo, echo.Caption()) > echo.width())
            EXPECT_TRUE(echo.ShownText().endsWith(QChar(0x2026)));
        else
            EXPECT_EQ(echo.ShownText(), echo.Caption());
    }
}

TEST_P(WindowTextFitTest, AboutLinkAndDialogFit)
{
    TMainForm& form = *w.form;
    EXPECT_LE(form.lblAbout->x() + TextWidth(*form.lblAbout, form.lblAbout->Caption()), kFilePanelRight)
        << form.lblAbout->Caption().toStdString();

    TAboutForm about(&form);
    QString continueText = about.SpeedButton1->text();
    continueText.remove('&');
    EXPECT_LE(TextWidth(*about.SpeedButton1, continueText) + kButtonMargins, about.SpeedButton1->width())
        << continueText.toStdString();
    EXPECT_LE(about.Label1->x() + TextWidth(*about.Label1, about.Label1->Caption()), about.width())
        << about.Label1->Caption().toStdString();
}

TEST_P(WindowTextFitTest, StatusTextsStayWithinTheWindow)
{
    TMainForm& form = *w.form;
    const TLabel& status = *form.sb_status;
    const auto expectWithinWindow = [&] {
        EXPECT_LE(status.x() + TextWidth(status, status.Caption()), kWindowWidth) << status.Caption().toStdString();
    };
    // Without a song: suggest and loop tell so.
    form.SuggestClick();
    expectWithinWindow();
    form.LoopSelectionClick(&form);
    expectWithinWindow();
    // With a song: an empty selection cannot loop.
    const std::string song = w.files.file("song.wav");
    ASSERT_TRUE(fixtures::MakeTone(song, 3.0));
    w.Open(song);
    ASSERT_TRUE(form.FRender);
    form.FRender->SetBeginTime(MediaTime{1000});
    form.FRender->SetEndTime(MediaTime{1000});
    form.LoopSelectionClick(&form);
    expectWithinWindow();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, WindowTextFitTest, ::testing::ValuesIn(MeasuredLanguages()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.isEmpty() ? std::string("en") : info.param.toStdString();
                         });
