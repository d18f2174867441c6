/*
 * Redirects QML URLs in two steps: a qrc file missing from the resources is looked up below the
 * base URL, and the outcome then goes through the file selector. An empty base URL or a null
 * selector switches its step off.
 */
#include "nimbourlinterceptor.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSelector>
#include <QUrl>

QUrl NimboUrlInterceptor::intercept(const QUrl &url, DataType type)
{
    // Module definitions must stay where the import found them.
    if (type == QmldirFile)
        return url;

    QUrl result = url;
    if (!m_baseUrl.isEmpty() && url.scheme() == QLatin1String("qrc")) {
        QString resourcePath = QLatin1Char(':') + url.path(QUrl::FullyDecoded);
        if (!QFile::exists(resourcePath)) {
            const QUrl diskUrl(resourcePath.replace(QStringLiteral(":/"), m_baseUrl));
            if (QFile::exists(diskUrl.toLocalFile()))
                result = diskUrl;
        }
    }

    if (!m_fileSelector)
        return result;
    return m_fileSelector->select(result);
}

QFileSelector *NimboUrlInterceptor::fileSelector() const
{
    return m_fileSelector;
}

void NimboUrlInterceptor::setFileSelector(QFileSelector *fileSelector)
{
    m_fileSelector = fileSelector;
}

QString NimboUrlInterceptor::baseUrl() const
{
    return m_baseUrl;
}

void NimboUrlInterceptor::setBaseUrl(const QString &baseUrl)
{
    m_baseUrl = baseUrl;
}

float NimboUrlInterceptor::textureScaleForFile(const QString &file)
{
    const QString folder = QFileInfo(file).path();
    if (folder.endsWith(QLatin1String("/+hd2"), Qt::CaseInsensitive))
        return 0.25f;
    if (folder.endsWith(QLatin1String("/+hd"), Qt::CaseInsensitive))
        return 0.5f;
    return 1.0f;
}
