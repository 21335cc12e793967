#pragma once
// The texts drawn into the skin's pictures (button captions, panel headings, the banner's
// lines, the About dialog's lines), each with its font and the box it must fit in, and
// the rule that fits a translation into that box. make_skin draws the pictures with them;
// the skin's tests check every translation against the same boxes.
#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

// The translation context of every skin text ("Skin" in the .ts files).
inline constexpr char kSkinTextContext[] = "Skin";

enum class SkinTextId {
    OpenCaption,
    SaveCaption,
    WindowSubtitle,
    FilePanelHeading,
    InfoPanelHeading,
    SelectionPanelHeading,
    BannerSlogan,
    BannerHint,
    AboutSubtitle,
    AboutDescription,
    AboutCredit,
};

struct SkinText {
    SkinTextId id;
    const char* picture;     // the picture it is drawn into, without "@2x" and extension
    const char* source;      // the English text, marked for translation in kSkinTextContext
    int pixelSize;           // its designed size
    bool bold;
    QRect box;               // where it may be drawn, in the picture's logical pixels
    int alignment;           // within the box (Qt::AlignmentFlag)
    // What may happen to a text still too wide at its smallest size: broken into more
    // lines (where the box is tall enough), or cut short with "…". A text that may do
    // neither must fit on its lines at its smallest size.
    bool mayWrap;
    bool mayElide;
    // Texts of one group (e.g. the two buttons' captions) are drawn at one size: the
    // smallest any of them needs. Empty: a group of its own. Only for texts that are
    // neither wrapped nor elided.
    const char* sizeGroup;
};

// Every skin text, in the order of SkinTextId.
const std::vector<SkinText>& SkinTexts();
const SkinText& SkinTextOf(SkinTextId id);

// The skin's font: DejaVu Sans for Latin, Greek and Cyrillic, WenQuanYi Micro Hei for
// Chinese and Japanese (named, so that the choice does not depend on fontconfig's
// fallbacks).
QFont SkinTextFont(int pixelSize, bool bold);

// The smallest size a text may shrink to: 80 % of its designed size.
int SmallestPixelSize(int pixelSize);

// A text as it is drawn: its font, its text (with "\n" where it was given on two lines,
// cut short with "…" where it was elided), whether it must be drawn with word wrap.
struct FittedSkinText {
    QString text;
    QFont font;
    bool wrapped = false;
    bool elided = false;
    bool fits = false;   // every line within the box's width, all lines within its height
    int flags = 0;       // for QPainter::drawText: the text's alignment, and Qt::TextWordWrap when wrapped
};

// Fits `text` into the box of `skinText`: at its designed size when it fits, else at the
// largest smaller size down to SmallestPixelSize that fits, then (where allowed) wrapped,
// then (where allowed) elided at the smallest size. A text that does not fit even so is
// returned at the smallest size with fits false.
FittedSkinText FitSkinText(const SkinText& skinText, const QString& text);

// Whether `text` in `font` lies within `box` (its size only), drawn with `flags`.
bool TextFitsBox(const QFont& font, const QString& text, const QRect& box, int flags);

// The translation of every skin text through the installed translators, fitted into its
// box, with the texts of a size group brought to one size; in the order of SkinTextId.
std::vector<FittedSkinText> FitTranslatedSkinTexts();
