#include "SkinTexts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <map>

namespace {

constexpr int kLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

// The title bar's subtitle follows the name "Tallowick" (13 pixels, bold, from x = 30)
// after a gap of 8 and may reach to 8 pixels before the minimise button (at 549).
QRect WindowSubtitleBox()
{
    const int nameWidth = QFontMetrics(SkinTextFont(13, true)).horizontalAdvance(QStringLiteral("Tallowick"));
    const int left = 30 + nameWidth + 8;
    return QRect(left, 0, 549 - 8 - left, 30);
}

std::vector<SkinText> MakeSkinTexts()
{
    // The caption's room on a 108 x 32 button: 4 pixels at each end, and the folder or
    // disk mark (16) with its gap (8) before the text.
    const QRect captionBox(4 + 24, 0, 108 - 8 - 24, 32);
    // The comments after "//:" reach the translators (lupdate) with each text: the room
    // its box gives, at the text's smallest size.
    return {
        //: Caption of the Open button: at most 76 pixels at 12 pixels bold, about 9 letters.
        {SkinTextId::OpenCaption, "btnOpen", QT_TRANSLATE_NOOP("Skin", "Open"), 15, true, captionBox, kLeftMiddle,
         false, false, "captions"},
        //: Caption of the Save button: at most 76 pixels at 12 pixels bold, about 9 letters.
        {SkinTextId::SaveCaption, "btnSave", QT_TRANSLATE_NOOP("Skin", "Save"), 15, true, captionBox, kLeftMiddle,
         false, false, "captions"},
        //: Under "Tallowick" in the About dialog (228 pixels, about 35 letters) and after it in the
        //: window's title bar.
        {SkinTextId::WindowSubtitle, "imgBack", QT_TRANSLATE_NOOP("Skin", "Ringtone Cutter"), 11, false,
         WindowSubtitleBox(), kLeftMiddle, false, false, ""},
        // The three panel headings: the file panel's above Open and Save, and the white
        // panels' in their blue bands (the panel's width less 8 at each side).
        //: Heading of the panel with the Open and Save buttons: at most 140 pixels at 9 pixels
        //: bold, about 20 letters.
        {SkinTextId::FilePanelHeading, "imgBack", QT_TRANSLATE_NOOP("Skin", "Ringtone"), 11, true,
         QRect(23, 228, 140, 18), kLeftMiddle, false, false, "headings"},
        //: Panel heading: at most 176 pixels at 9 pixels bold, about 25 letters.
        {SkinTextId::InfoPanelHeading, "imgBack", QT_TRANSLATE_NOOP("Skin", "Audio Information"), 11, true,
         QRect(188, 224, 176, 24), kLeftMiddle, false, false, "headings"},
        //: Panel heading: at most 178 pixels at 9 pixels bold, about 25 letters.
        {SkinTextId::SelectionPanelHeading, "imgBack", QT_TRANSLATE_NOOP("Skin", "Selected Segment"), 11, true,
         QRect(393, 224, 178, 24), kLeftMiddle, false, false, "headings"},
        // The banner: the line under the name, above the wave; the hint below the wave,
        // within the 170 rows the window shows (one line: two do not fit there).
        //: The banner's line under the name: at most 299 pixels at 10 pixels bold, about 45 letters.
        {SkinTextId::BannerSlogan, "imgAd", QT_TRANSLATE_NOOP("Skin", "Cut your own ringtones"), 12, true,
         QRect(56, 44, 363 - 8 - 56, 20), kLeftMiddle, false, false, ""},
        //: The banner's hint, one line: at most 347 pixels at 9 pixels, about 60 letters; a
        //: longer one is cut short with "…". "Open" is the Open button's caption.
        {SkinTextId::BannerHint, "imgAd", QT_TRANSLATE_NOOP("Skin", "Click Open to choose an MP3, WAV or WMA file"),
         11, false, QRect(8, 146, 363 - 16, 20), kCentred, false, true, ""},
        // The About dialog: the line under the name in the title band, the description
        // between the version line and the home page (up to three lines), and the credit
        // left of the Continue button.
        {SkinTextId::AboutSubtitle, "AboutBack", QT_TRANSLATE_NOOP("Skin", "Ringtone Cutter"), 11, false,
         QRect(64, 40, 300 - 8 - 64, 16), kLeftMiddle, false, false, ""},
        //: The About dialog's description, two lines of at most 288 pixels (keep the line
        //: break); a longer one is set smaller on up to three lines, then cut short with "…".
        {SkinTextId::AboutDescription, "AboutBack",
         QT_TRANSLATE_NOOP("Skin", "Cuts ringtones out of MP3, WAV and WMA files\nand saves them as MP3 or AMR."), 11,
         false, QRect(6, 88, 288, 48), kCentred, true, true, ""},
        //: The About dialog's credit line: at most 163 pixels at 8 pixels, about 30 letters.
        {SkinTextId::AboutCredit, "AboutBack", QT_TRANSLATE_NOOP("Skin", "Made with Qt and FFmpeg"), 10, false,
         QRect(20, 232, 183 - 20, 16), kLeftMiddle, false, false, ""},
    };
}

FittedSkinText FitAt(const QString& text, int pixelSize, bool bold, const QRect& box, int flags)
{
    FittedSkinText fitted;
    fitted.text = text;
    fitted.font = SkinTextFont(pixelSize, bold);
    fitted.flags = flags;
    fitted.wrapped = (flags & Qt::TextWordWrap) != 0;
    fitted.fits = TextFitsBox(fitted.font, text, box, flags);
    return fitted;
}

// Each of the text's lines cut short with "…" to the box's width.
QString ElideLines(const QString& text, const QFont& font, int width)
{
    const QFontMetricsF metrics(font);
    QStringList lines = text.split('\n');
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines.join('\n');
}

}  // namespace

const std::vector<SkinText>& SkinTexts()
{
    static const std::vector<SkinText> texts = MakeSkinTexts();
    return texts;
}

const SkinText& SkinTextOf(SkinTextId id)
{
    return SkinTexts().at(static_cast<size_t>(id));
}

QFont SkinTextFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

int SmallestPixelSize(int pixelSize)
{
    return (pixelSize * 8 + 9) / 10;   // 80 %, rounded up
}

bool TextFitsBox(const QFont& font, const QString& text, const QRect& box, int flags)
{
    const QRectF drawn = QFontMetricsF(font).boundingRect(QRectF(0, 0, box.width(), box.height()), flags, text);
    return drawn.width() <= box.width() && drawn.height() <= box.height();
}

FittedSkinText FitSkinText(const SkinText& skinText, const QString& text)
{
    const int smallest = SmallestPixelSize(skinText.pixelSize);
    for (int size = skinText.pixelSize; size >= smallest; --size) {
        FittedSkinText fitted = FitAt(text, size, skinText.bold, skinText.box, skinText.alignment);
        if (fitted.fits)
            return fitted;
    }
    if (skinText.mayWrap)
        for (int size = skinText.pixelSize; size >= smallest; --size) {
            FittedSkinText fitted =
                FitAt(text, size, skinText.bold, skinText.box, skinText.alignment | Qt::TextWordWrap);
            if (fitted.fits)
                return fitted;
        }
    if (skinText.mayElide) {
        const QString elided = ElideLines(text, SkinTextFont(smallest, skinText.bold), skinText.box.width());
        FittedSkinText fitted = FitAt(elided, smallest, skinText.bold, skinText.box, skinText.alignment);
        fitted.elided = elided != text;
        return fitted;
    }
    return FitAt(text, smallest, skinText.bold, skinText.box, skinText.alignment);
}

std::vector<FittedSkinText> FitTranslatedSkinTexts()
{
    std::vector<FittedSkinText> fitted;
    std::map<QString, int> groupSize;   // the smallest size of each group
    for (const SkinText& skinText : SkinTexts()) {
        fitted.push_back(FitSkinText(skinText, QCoreApplication::translate(kSkinTextContext, skinText.source)));
        if (*skinText.sizeGroup) {
            const auto [entry, added] = groupSize.emplace(skinText.sizeGroup, fitted.back().font.pixelSize());
            entry->second = std::min(entry->second, fitted.back().font.pixelSize());
        }
    }
    for (const SkinText& skinText : SkinTexts()) {
        FittedSkinText& one = fitted[static_cast<size_t>(skinText.id)];
        if (*skinText.sizeGroup && one.font.pixelSize() != groupSize[skinText.sizeGroup])
            one = FitAt(one.text, groupSize[skinText.sizeGroup], skinText.bold, skinText.box, one.flags);
    }
    return fitted;
}
