#pragma once
// The skin: the pictures stored under ":/skin/" (drawn by resources/skin/make_skin.cpp),
// the fonts and the icon shared by the main window and the About dialog.
#include <QFont>
#include <QIcon>
#include <QString>

#include "platform/ImageControl.h"

// The window font: DejaVu Sans at a pixel size, so that the layout (designed at 96 dots
// per inch, 8 points = 11 pixels) does not depend on the screen's resolution.
QFont SkinFont(int pixelSize, bool bold = false);
// 8 points at 96 dots per inch.
inline constexpr int kSkinFontPixels = 11;

// The language of the pictures that carry text ("de", "zh_CN"; empty for English), set
// once at start-up before the window is made: a picture is then taken from
// ":/skin/<language>/" where the build drew it in that language, else from ":/skin/".
void SetSkinLanguage(const QString& language);

// The resource path of one skin picture by file name ("btnOpen@2x.jpg"), in the skin's
// language where there is one.
QString SkinPicturePath(const QString& fileName);

// One skin picture by file name ("imgBack.jpg"), with its 2x drawing ("imgBack@2x.jpg")
// for screens at 200 %; empty when there is no such picture.
TPicture SkinPicture(const QString& fileName);

// The program's icon in 16, 32 and 48 pixels.
QIcon SkinIcon();
