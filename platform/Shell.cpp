#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/FilePathBytes.h"

namespace {

std::function<void(const QString&)>& Opener()
{
    static std::function<void(const QString&)> opener;
    return opener;
}

// The folder's URL with the bytes of its name percent-encoded, whether or not they are
// UTF-8 (QUrl::fromLocalFile would encode the text as UTF-8).
QUrl FolderUrl(const QString& folder)
{
    return QUrl::fromEncoded("file://" + PathToBytes(folder).toPercentEncoding("/"), QUrl::StrictMode);
}

}  // namespace

void OpenFolderInFileManager(const QString& folder)
{
    if (Opener())
        Opener()(folder);
    else
        QDesktopServices::openUrl(FolderUrl(folder));
}

void SetFolderOpener(std::function<void(const QString&)> opener)
{
    Opener() = std::move(opener);
}
