/*
 * Turns the catalogue into a flat list of records and matches query words against them. index()
 * fills in titles and texts at once, then hands the distinct sample folders to a worker; when that
 * finishes, applyFeatures() copies the results into the records by folder. search() can be called
 * before then, but finds nothing by feature. The worker never touches the records: it gets copies
 * of its input and returns a hash.
 */
#include "cataloguesearch.h"

#include "cataloguereader.h"
#include "samplefeaturereader.h"

#include <QRegularExpression>
#include <QUrl>
#include <QtConcurrent>

namespace {

// Anything but a file URL gives an empty string, which index() takes to mean that there is no
// folder to read.
QString localFolder(const QString &mainDirectory)
{
    const QUrl url(mainDirectory);
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// Runs on a worker thread, so it takes all it needs as arguments, which QtConcurrent::run copies,
// and uses no member of CatalogueSearch.
QHash<QString, QStringList> readFeatures(const QStringList &folders, const QString &samplesRoot)
{
    QHash<QString, QStringList> features;
    for (const QString &folder : folders)
        features.insert(folder, SampleFeatureReader::featuresOf(folder, samplesRoot));
    return features;
}

bool contains(const QString &text, const QString &word)
{
    return text.contains(word, Qt::CaseInsensitive);
}

} // namespace

CatalogueSearch::CatalogueSearch(QObject *parent)
    : QObject(parent)
{
    // Connected before a future is set, so even a reading that ends at once is reported.
    connect(&m_reading, &QFutureWatcherBase::finished, this, &CatalogueSearch::applyFeatures);
}

CatalogueSearch::~CatalogueSearch()
{
    // The worker holds copies of what it reads: let it finish on its own.
    m_reading.disconnect(this);
}

QString CatalogueSearch::plainText(const QString &richText)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QString text = richText;
    // Tags go before entities are decoded, or text written with escaped angle brackets would be
    // stripped as a tag. Each becomes a space, so words parted only by a tag stay apart.
    text.replace(tag, QStringLiteral(" "));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // Decoded last, so that nothing is decoded twice: "&amp;lt;" ends as "&lt;" and not as a bare
    // less-than sign.
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text.replace(space, QStringLiteral(" ")).trimmed();
}

void CatalogueSearch::index(QObject *catalogue)
{
    m_records.clear();
    if (m_featuresRead) {
        m_featuresRead = false;
        emit featuresReadChanged();
    }
    if (!catalogue)
        return;

    QStringList folders;
    // Fills in what entries and examples have in common, and notes each folder once however many
    // records share it. The returned plain title serves as the detail of a group's examples.
    auto add = [&](Record record, const QVariantMap &fields, const QString &textField) {
        record.title = plainText(fields.value(QStringLiteral("title")).toString());
        record.text = plainText(fields.value(textField).toString()).toLower();
        record.folder = localFolder(fields.value(QStringLiteral("mainDirectory")).toString());
        if (!record.folder.isEmpty() && !folders.contains(record.folder))
            folders.append(record.folder);
        m_records.append(record);
        return record.title;
    };
    for (const QVariant &category : CatalogueReader::listOf(catalogue->property("categories"))) {
        const QVariantMap categoryFields = category.toMap();
        const int offset = categoryFields.value(QStringLiteral("offset")).toInt();
        const QVariantList entries = CatalogueReader::listOf(categoryFields.value(QStringLiteral("entries")));
        for (int i = 0; i < entries.size(); ++i) {
            const QVariantMap entry = entries.at(i).toMap();
            Record record;
            record.detail = categoryFields.value(QStringLiteral("name")).toString();
            // With an offset of 5, the third entry (i = 2) gets position 7; its examples take the
            // same position and differ by their example index.
            record.position = offset + i;
            // A group's own folder only holds its examples' folders.
            QVariantMap fields = entry;
            if (entry.value(QStringLiteral("type")).toString() == QLatin1String("example"))
                fields.remove(QStringLiteral("mainDirectory"));
            const QString groupTitle = add(record, fields, QStringLiteral("content"));
            const QVariantList examples = CatalogueReader::listOf(entry.value(QStringLiteral("examples")));
            for (int e = 0; e < examples.size(); ++e) {
                Record example;
                example.detail = groupTitle;
                example.position = offset + i;
                example.example = e;
                add(example, examples.at(e).toMap(), QStringLiteral("description"));
            }
        }
    }

    const QString samplesRoot = catalogue->property("absolutePathOfDemos").toString();
    // Setting a new future makes the watcher let go of an earlier one, so a reading still under
    // way from a previous call cannot deliver its result to the new records.
    m_reading.setFuture(QtConcurrent::run(readFeatures, folders, samplesRoot));
}

void CatalogueSearch::applyFeatures()
{
    const QHash<QString, QStringList> features = m_reading.result();
    // Records that share a folder get the same features; one without a folder gets an empty list.
    for (Record &record : m_records)
        record.features = features.value(record.folder);
    m_featuresRead = true;
    emit featuresReadChanged();
}

QVariantList CatalogueSearch::search(const QString &text) const
{
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Without words, the loop below would let every record through as a title match.
    if (words.isEmpty())
        return {};

    // Ordered from best to worst, so the larger rank is the weaker match. A record ranks by its
    // weakest word: with "weld" in the title and "motor" only in the text, it is ByText. Ranks is
    // just the array size.
    enum Rank { ByTitle, ByText, ByFeature, Ranks };
    QVariantList ranked[Ranks];
    for (const Record &record : m_records) {
        Rank rank = ByTitle;
        QStringList usedFeatures;
        bool matches = true;
        for (const QString &word : words) {
            if (contains(record.title, word))
                continue;
            if (contains(record.text, word)) {
                rank = qMax(rank, ByText);
                continue;
            }
            const auto feature = std::find_if(record.features.cbegin(), record.features.cend(),
                                              [&word](const QString &f) { return contains(f, word); });
            if (feature == record.features.cend()) {
                matches = false;
                break;
            }
            // Already the weakest rank, so no qMax is needed; the one above keeps a later text
            // match from improving it.
            rank = ByFeature;
            usedFeatures.append(*feature);
        }
        if (!matches)
            continue;
        // Appending keeps catalogue order within each rank.
        ranked[rank].append(QVariantMap{
            {QStringLiteral("title"), record.title},
            {QStringLiteral("detail"), record.detail},
            {QStringLiteral("position"), record.position},
            {QStringLiteral("example"), record.example},
            {QStringLiteral("reason"), usedFeatures.isEmpty()
                 ? QString() : QStringLiteral("uses ") + usedFeatures.join(QStringLiteral(", "))}});
    }
    return ranked[ByTitle] + ranked[ByText] + ranked[ByFeature];
}
