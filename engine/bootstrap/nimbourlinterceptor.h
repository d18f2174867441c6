#ifndef NIMBOURLINTERCEPTOR_H
#define NIMBOURLINTERCEPTOR_H

#include <QQmlAbstractUrlInterceptor>
#include <QString>

class QFileSelector;

// Every URL the QML engine resolves passes through here: a resource that the
// resources lack is served from the same path below the working directory,
// and then the image variant for the screen ("+hd2", "+hd") is chosen.
class NimboUrlInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    NimboUrlInterceptor() = default;
    ~NimboUrlInterceptor() override = default;

    QUrl intercept(const QUrl &url, DataType type) override;

    QFileSelector *fileSelector() const;
    void setFileSelector(QFileSelector *fileSelector);

    QString baseUrl() const;
    void setBaseUrl(const QString &baseUrl);

    // How many logical pixels one pixel of a file stands for, judged by the
    // variant folder that holds it: 0.25 in "+hd2", 0.5 in "+hd", else 1.
    static float textureScaleForFile(const QString &file);

private:
    QFileSelector *m_fileSelector = nullptr;
    QString m_baseUrl;
};

#endif // NIMBOURLINTERCEPTOR_H
