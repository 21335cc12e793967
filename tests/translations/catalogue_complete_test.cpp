// The translation catalogues are complete. lupdate is run over the sources, as the
// update_translations target runs it, into copies of translations/tallowick_<language>.ts;
// a text it adds is missing from the catalogue, a text it keeps as gone is obsolete there,
// and a text it leaves unfinished has no translation yet. Every language's catalogue must
// be up to date with the sources, and every text translated with the arguments (%1, %n ...)
// of its English text, but in a language still being translated (kLanguagesInTranslation).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

#include "platform/UiLanguage.h"

namespace {

// Languages being translated: added to TranslatedLanguages() with their catalogues, but
// with texts still unfinished. A language leaves this list once its translator is done.
const QStringList kLanguagesInTranslation = {};

struct Message {
    QString context;
    QString source;
    QString comment;
    QString type;                 // "", "unfinished", "vanished" or "obsolete"
    QStringList translations;     // one, or one for each plural form
};

QString KeyOf(const Message& message)
{
    return message.context + '\n' + message.source + '\n' + message.comment;
}

QString Describe(const Message& message)
{
    return QStringLiteral("[%1] \"%2\"").arg(message.context, message.source);
}

// The text of a translation element, or the texts of its plural forms; the reader ends
// on the element's end.
QStringList ReadTranslation(QXmlStreamReader& xml)
{
    QString text;
    QStringList forms;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"numerusform")
            forms << xml.readElementText();
        else if (xml.isEndElement() && xml.name() == u"translation")
            break;
    }
    if (!forms.isEmpty())
        return forms;
    return text.isEmpty() ? QStringList() : QStringList{text};
}

std::vector<Message> ReadCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Message message{context, {}, {}, {}, {}};
            while (!(xml.isEndElement() && xml.name() == u"message") && !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"source") {
                    message.source = xml.readElementText();
                } else if (xml.name() == u"comment") {
                    message.comment = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    message.type = xml.attributes().value("type").toString();
                    message.translations = ReadTranslation(xml);
                }
            }
            messages.push_back(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The arguments a text uses: %1 ... %99 and %n (also as %Ln).
QSet<QString> ArgumentsOf(const QString& text)
{
    QSet<QString> arguments;
    static const QRegularExpression argument(QStringLiteral("%L?([0-9]+|n)"));
    for (auto match = argument.globalMatch(text); match.hasNext();)
        arguments.insert(match.next().captured(1));
    return arguments;
}

// Runs lupdate over the sources into copies of the catalogues in folder; false on failure.
bool Refresh(const QString& folder, const QStringList& catalogues)
{
    // Gone texts are kept (as obsolete) in the copies, so that they can be reported.
    QStringList options = QString(LUPDATE_OPTIONS).split(' ', Qt::SkipEmptyParts);
    options.removeAll(QStringLiteral("-no-obsolete"));
    QStringList arguments = options;
    arguments << "-I" << SOURCE_ROOT << QStringLiteral("@") + TEXT_SOURCES_LIST << "-ts";
    for (const QString& catalogue : catalogues)
        arguments << QDir(folder).filePath(catalogue);
    QProcess lupdate;
    lupdate.start(LUPDATE_PATH, arguments);
    if (!lupdate.waitForFinished(120000) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
        ADD_FAILURE() << "lupdate failed: " << lupdate.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

class CatalogueCompleteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(copies.isValid());
        for (const QString& language : TranslatedLanguages()) {
            const QString name = QStringLiteral("tallowick_%1.ts").arg(language);
            const QString original = QDir(TRANSLATIONS_DIR).filePath(name);
            ASSERT_TRUE(QFile::exists(original)) << "no catalogue for " << language.toStdString();
            ASSERT_TRUE(QFile::copy(original, copies.filePath(name)));
            catalogues << name;
        }
        ASSERT_TRUE(Refresh(copies.path(), catalogues));
    }

    QString Original(const QString& language) const
    {
        return QDir(TRANSLATIONS_DIR).filePath(QStringLiteral("tallowick_%1.ts").arg(language));
    }
    QString Refreshed(const QString& language) const
    {
        return copies.filePath(QStringLiteral("tallowick_%1.ts").arg(language));
    }

    QTemporaryDir copies;
    QStringList catalogues;
};

}  // namespace

TEST_F(CatalogueCompleteTest, EveryCatalogueHoldsTheTextsOfTheSources)
{
    for (const QString& language : TranslatedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        QSet<QString> known;
        for (const Message& message : ReadCatalogue(Original(language)))
            known.insert(KeyOf(message));
        for (const Message& message : ReadCatalogue(Refreshed(language))) {
            if (message.type == u"vanished" || message.type == u"obsolete")
                ADD_FAILURE() << language.toStdString() << ": obsolete text " << Describe(message).toStdString()
                              << " (run the update_translations target)";
            else if (!known.contains(KeyOf(message)))
                ADD_FAILURE() << language.toStdString() << ": missing text " << Describe(message).toStdString()
                              << " (run the update_translations target)";
        }
    }
}

TEST_F(CatalogueCompleteTest, CompleteLanguagesTranslateEveryText)
{
    for (const QString& language : TranslatedLanguages()) {
        if (kLanguagesInTranslation.contains(language))
            continue;
        SCOPED_TRACE(language.toStdString());
        for (const Message& message : ReadCatalogue(Refreshed(language))) {
            const bool translated = !message.translations.isEmpty() &&
                                    std::none_of(message.translations.begin(), message.translations.end(),
                                                 [](const QString& text) { return text.isEmpty(); });
            if (message.type == u"unfinished" || !translated) {
                ADD_FAILURE() << language.toStdString() << ": unfinished text " << Describe(message).toStdString();
                continue;
            }
            for (const QString& translation : message.translations)
                EXPECT_EQ(ArgumentsOf(translation), ArgumentsOf(message.source))
                    << language.toStdString() << ": " << Describe(message).toStdString() << " is translated as \""
                    << translation.toStdString() << "\" with other arguments";
        }
    }
}
