/*
 * Converts a file name's bytes to a QString and back. Each byte that `Utf8SequenceLength` reports
 * as starting no well-formed sequence becomes one lone surrogate in U+DC80..U+DCFF, and every
 * well-formed sequence is decoded as UTF-8. `PathToBytes` reverses this by turning each escape
 * back into its byte and encoding the runs between escapes as UTF-8. `PathForDisplay` swaps the
 * escapes for U+FFFD. The remaining functions only route strings, URLs, stat calls and argv
 * through these conversions.
 */
#include "platform/FilePathBytes.h"

#include <string_view>
#include <sys/stat.h>

#include "base/Utf8Text.h"

namespace {

constexpr char16_t kFirstEscape = 0xDC80;   // stands for the byte 0x80
constexpr char16_t kLastEscape = 0xDCFF;    // stands for the byte 0xFF
constexpr char16_t kReplacementCharacter = 0xFFFD;

bool IsEscapedByte(QChar c)
{
    return c.unicode() >= kFirstEscape && c.unicode() <= kLastEscape;
}

}  // namespace

QString PathFromBytes(const QByteArray& bytes)
{
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    QString path;
    path.reserve(bytes.size());
    for (std::size_t i = 0; i < text.size();) {
        // A length of 0 marks a byte that cannot start a well-formed sequence; for example, a lone
        // 0xE9 gives 0xDC80 + 0xE9 - 0x80 = U+DCE9.
        const std::size_t length = base::Utf8SequenceLength(text, i);
        if (length == 0) {
            // Never below 0x80: every ASCII byte is a well-formed sequence of its own.
            path += QChar(char16_t(kFirstEscape + static_cast<unsigned char>(text[i]) - 0x80));
            ++i;
        } else {
            path += QString::fromUtf8(text.data() + i, qsizetype(length));
            i += length;
        }
    }
    return path;
}

QString PathFromStdString(const std::string& bytes)
{
    return PathFromBytes(QByteArray::fromStdString(bytes));
}

QString PathFromFileUrl(const QUrl& url)
{
    // The fully encoded path spells each non-ASCII byte as %XX, so `toLatin1` loses nothing, and
    // `fromPercentEncoding` restores the raw bytes.
    return PathFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

QByteArray PathToBytes(const QString& path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype textStart = 0;   // where the run of characters not yet encoded starts
    for (qsizetype i = 0; i < path.size(); ++i) {
        // A low surrogate after a high one is half of a character past U+FFFF, not a byte.
        const bool pairsWithPrevious = i > 0 && path[i - 1].isHighSurrogate();
        if (!IsEscapedByte(path[i]) || pairsWithPrevious)
            continue;
        // The text before the escape is flushed first, so the bytes come out in the path's order.
        bytes += QStringView(path).mid(textStart, i - textStart).toUtf8();
        // Reverses the escape; for example, U+DCE9 gives 0xDCE9 - 0xDC80 + 0x80 = 0xE9.
        bytes += char(path[i].unicode() - kFirstEscape + 0x80);
        textStart = i + 1;
    }
    bytes += QStringView(path).mid(textStart).toUtf8();
    return bytes;
}

std::string PathToStdString(const QString& path)
{
    return PathToBytes(path).toStdString();
}

QString PathForDisplay(const QString& path)
{
    QString shown = path;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (IsEscapedByte(shown[i]) && !(i > 0 && shown[i - 1].isHighSurrogate()))
            shown[i] = QChar(kReplacementCharacter);
    return shown;
}

bool HasBytesOutsideUtf8(const QString& path)
{
    return PathForDisplay(path) != path;
}

bool IsRegularFileAt(const QString& path)
{
    struct stat info {};
    return stat(PathToBytes(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QStringList ArgumentsAsPaths(int argc, char** argv)
{
    QStringList arguments;
    // Starts at 1 to skip the program's own name.
    for (int i = 1; i < argc; ++i)
        arguments.append(PathFromBytes(QByteArray(argv[i])));
    return arguments;
}
