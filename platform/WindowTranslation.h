#pragma once
// The window's texts in the user's language: Tallowick's own catalogue, stored in the
// program (":/i18n/tallowick_<language>.qm"), and Qt's own texts in the same language
// (qtbase_<language>.qm in Qt's translations folder, where it is installed) for the
// buttons and titles of the file dialogs and the key names of tooltips. Only the window
// installs them: the ringtone command speaks English. Times and numbers keep following
// the user's locale, whatever the language.
#include <QString>

class WindowTranslation {
public:
    // Installs the catalogues of language ("de", "pt_BR"; empty for English, which needs
    // none) in place of those installed before. False when Tallowick has no catalogue of
    // it, or one that holds no translation yet; the window then speaks English.
    static bool Install(const QString& language);
    // The language whose catalogue is installed (empty: English).
    static QString Language();
    // Where the program keeps its catalogue of a language.
    static QString CataloguePath(const QString& language);
};
