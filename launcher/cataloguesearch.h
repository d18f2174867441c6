#ifndef CATALOGUESEARCH_H
#define CATALOGUESEARCH_H

#include <QFutureWatcher>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

// The launcher's search over its catalogue: every entry and every runnable
// example, found by its title, by its text, or by an engine feature its
// sample uses (the modules and QML types of its files).
//
// index() takes the titles and texts at once; the samples' files are read
// on a worker thread, so the features arrive a moment later
// (featuresReadChanged).
class CatalogueSearch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool featuresRead READ featuresRead NOTIFY featuresReadChanged)

public:
    explicit CatalogueSearch(QObject *parent = nullptr);
    ~CatalogueSearch() override;

    bool featuresRead() const { return m_featuresRead; }

    // Reads a LauncherData object whose folders are settled (after its
    // initialized()). A second call starts afresh.
    Q_INVOKABLE void index(QObject *catalogue);

    // The entries and examples that match every word of `text`, best first:
    // those whose title matches, then those whose text does, then those that
    // match only by a feature. Each result is a map: "title", "detail"
    // (where it sits: the example's group or the entry's category),
    // "position" (the navigation position of the page that shows it),
    // "example" (its index in the group, -1 for an entry) and "reason"
    // (what matched, for instance "uses RevoluteJoint").
    Q_INVOKABLE QVariantList search(const QString &text) const;

    // Titles and texts are rich text; searching looks at what the reader sees.
    static QString plainText(const QString &richText);

signals:
    void featuresReadChanged();

private:
    struct Record
    {
        QString title;
        QString detail;
        int position = -1;
        int example = -1;
        QString text; // lower case, without markup
        QString folder; // local path of the sample's folder, or empty
        QStringList features;
    };

    void applyFeatures();

    QVector<Record> m_records;
    QFutureWatcher<QHash<QString, QStringList>> m_reading;
    bool m_featuresRead = false;
};

#endif // CATALOGUESEARCH_H
