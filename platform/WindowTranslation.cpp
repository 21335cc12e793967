#include "platform/WindowTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// The catalogues installed, owned by the application so that they end with it.
QPointer<QTranslator> ownCatalogue;
QPointer<QTranslator> qtCatalogue;
QString installedLanguage;

void Remove(QPointer<QTranslator>& catalogue)
{
    if (!catalogue)
        return;
    QCoreApplication::removeTranslator(catalogue);
    delete catalogue;
}

// A catalogue read from path, installed; null when there is none to read.
QTranslator* InstallFrom(const QString& path)
{
    auto* catalogue = new QTranslator(QCoreApplication::instance());
    if (!catalogue->load(path) || !QCoreApplication::installTranslator(catalogue)) {
        delete catalogue;
        return nullptr;
    }
    return catalogue;
}

}  // namespace

QString WindowTranslation::CataloguePath(const QString& language)
{
    return QStringLiteral(":/i18n/tallowick_%1.qm").arg(language);
}

bool WindowTranslation::Install(const QString& language)
{
    Remove(ownCatalogue);
    Remove(qtCatalogue);
    installedLanguage.clear();
    if (language.isEmpty())
        return true;
    ownCatalogue = InstallFrom(CataloguePath(language));
    if (!ownCatalogue)
        return false;
    installedLanguage = language;
    // Qt's texts follow where they are installed (Debian's qt6-translations-l10n); without
    // them Qt's own buttons stay English.
    qtCatalogue = InstallFrom(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                              QStringLiteral("/qtbase_%1.qm").arg(language));
    return true;
}

QString WindowTranslation::Language()
{
    return installedLanguage;
}
