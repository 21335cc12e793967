// The metainfo that software centres read agrees with what it describes: the desktop
// entry it launches (its name, audio types, categories and program), the project's
// version, the screenshot in the repository and the summary in the menu's languages.
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMap>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString kPackaging = QStringLiteral(TALLOWICK_SOURCE_DIR "/packaging/");
const QString kId = QStringLiteral("org.tallowick.Tallowick");

// One element of the metainfo: its path (its parent's name and its own, "provides/binary"),
// attributes and own text.
struct Element {
    QString path;
    QXmlStreamAttributes attributes;
    QString text;

    QString language() const
    {
        for (const QXmlStreamAttribute& attribute : attributes)
            if (attribute.qualifiedName() == QLatin1String("xml:lang"))
                return attribute.value().toString();
        return {};
    }
};

// The first element at that path, or null.
const Element* Find(const std::vector<Element>& elements, const QString& path)
{
    const auto found = std::find_if(elements.begin(), elements.end(), [&](const Element& e) { return e.path == path; });
    return found == elements.end() ? nullptr : &*found;
}

// Every element of the file in document order; an empty list when it is no well-formed XML.
std::vector<Element> ReadElements(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    std::vector<Element> elements;
    std::vector<size_t> open;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString parent = open.empty() ? QString() : elements[open.back()].path.section('/', -1);
            open.push_back(elements.size());
            elements.push_back({parent + '/' + xml.name().toString(), xml.attributes(), {}});
        } else if (xml.isEndElement()) {
            open.pop_back();
        } else if (xml.isCharacters() && !open.empty()) {
            elements[open.back()].text += xml.text().toString().trimmed();
        }
    }
    return xml.hasError() ? std::vector<Element>{} : elements;
}

// The texts of the elements at that path without a language, in document order.
QStringList Texts(const std::vector<Element>& elements, const QString& path)
{
    QStringList texts;
    for (const Element& element : elements)
        if (element.path == path && element.language().isEmpty())
            texts << element.text;
    return texts;
}

// The keys of the desktop entry's group.
QMap<QString, QString> ReadDesktopEntry(const QString& path)
{
    QFile file(path);
    QMap<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
        if (const int equals = line.indexOf('='); equals > 0 && !line.startsWith('#'))
            keys.insert(line.left(equals), line.mid(equals + 1));
    return keys;
}

class Metainfo : public ::testing::Test {
protected:
    std::vector<Element> elements = ReadElements(kPackaging + kId + ".metainfo.xml");
    QMap<QString, QString> entry = ReadDesktopEntry(kPackaging + kId + ".desktop");

    void SetUp() override
    {
        ASSERT_FALSE(elements.empty()) << "no well-formed metainfo";
        ASSERT_FALSE(entry.isEmpty()) << "no desktop entry named after the id";
    }
};

}  // namespace

TEST_F(Metainfo, LaunchesTheDesktopEntryNamedAfterItsId)
{
    EXPECT_EQ(Texts(elements, "component/id"), QStringList{kId});
    EXPECT_EQ(Texts(elements, "component/launchable"), QStringList{kId + ".desktop"});
    EXPECT_EQ(Texts(elements, "component/name"), QStringList{entry.value("Name")});
    // The program the entry starts is the one the component provides.
    EXPECT_EQ(Texts(elements, "provides/binary"), QStringList{entry.value("Exec").section(' ', 0, 0)});
}

TEST_F(Metainfo, OpensTheAudioTypesAndHasTheCategoriesOfTheDesktopEntry)
{
    EXPECT_EQ(Texts(elements, "provides/mediatype"), entry.value("MimeType").split(';', Qt::SkipEmptyParts));
    EXPECT_EQ(Texts(elements, "categories/category"), entry.value("Categories").split(';', Qt::SkipEmptyParts));
}

TEST_F(Metainfo, ItsNewestReleaseIsTheProjectsVersion)
{
    const Element* release = Find(elements, "releases/release");
    ASSERT_NE(release, nullptr);
    EXPECT_EQ(release->attributes.value("version").toString(), QStringLiteral(TALLOWICK_VERSION));
    EXPECT_FALSE(release->attributes.value("date").isEmpty());
}

TEST_F(Metainfo, ItsScreenshotHasTheSizeOfTheRepositorysPicture)
{
    const QSize picture = QImageReader(QStringLiteral(TALLOWICK_SOURCE_DIR "/docs/screenshot.png")).size();
    ASSERT_TRUE(picture.isValid());
    const Element* image = Find(elements, "screenshot/image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->attributes.value("width").toInt(), picture.width());
    EXPECT_EQ(image->attributes.value("height").toInt(), picture.height());
    EXPECT_TRUE(image->text.startsWith("https://")) << image->text.toStdString();
}

TEST_F(Metainfo, ItsSummaryIsTranslatedIntoTheMenusLanguages)
{
    const QStringList english = Texts(elements, "component/summary");
    ASSERT_EQ(english.size(), 1);
    QMap<QString, QString> translated;
    for (const Element& element : elements)
        if (element.path == "component/summary" && !element.language().isEmpty())
            translated.insert(element.language(), element.text);
    for (const char* language : {"de", "fr", "es", "it", "pt_BR", "pl", "ru", "zh_CN", "ja"}) {
        SCOPED_TRACE(language);
        // The desktop entry's comment is in the same language.
        EXPECT_FALSE(entry.value(QString("Comment[%1]").arg(language)).isEmpty());
        EXPECT_FALSE(translated.value(language).isEmpty());
        EXPECT_NE(translated.value(language), english[0]);
    }
}
