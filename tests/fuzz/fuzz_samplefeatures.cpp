// The launcher's search reads every sample's QML text, and sample folders are
// outside input. On any text the reader returns sorted, distinct names that
// are written in the text, and a folder import never spans a line.
#include "fuzzsupport.h"
#include "samplefeaturereader.h"

#include <QRegularExpression>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][\\w.]*$"));
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));

    QStringList folders;
    const QStringList features = SampleFeatureReader::featuresOfText(text, &folders);
    require(features == SampleFeatureReader::featuresOfText(text),
            "the folder list does not change the features", text);
    for (int i = 0; i < features.size(); ++i) {
        const QString &feature = features.at(i);
        require(i == 0 || features.at(i - 1) < feature, "features are sorted and distinct", features.join(QLatin1Char(',')));
        require(name.match(feature).hasMatch(), "a feature is a QML name", feature);
        require(text.contains(feature), "a feature is written in the text", feature);
    }
    for (const QString &folder : qAsConst(folders)) {
        require(!folder.isEmpty() && !folder.contains(QLatin1Char('\n')) && !folder.contains(QLatin1Char('"')),
                "a folder import is one quoted line", folder);
        require(text.contains(QLatin1Char('"') + folder + QLatin1Char('"')), "a folder import is written in the text", folder);
    }
    return 0;
}
