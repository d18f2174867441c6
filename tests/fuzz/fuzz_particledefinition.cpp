// A particle definition file of any content, loaded by a particle effect the
// way a game loads one: nothing it holds may crash the effect, and the
// exported property list stays well-formed XML.
#include "fuzzsupport.h"
#include "nbapplication.h"
#include "particleitem.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {
QTemporaryDir *s_folder = nullptr;
QQmlEngine *s_engine = nullptr;
QQmlComponent *s_effect = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    silenceQtMessages();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    s_folder = new QTemporaryDir;
    auto *nimbo = new NBApplication;
    s_engine = new QQmlEngine;
    nimbo->initialize(s_engine);
    s_effect = new QQmlComponent(s_engine);
    s_effect->setData("import Nimbo 2.0\nParticleNimboBase {}", QUrl());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = s_folder->filePath(QStringLiteral("effect.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    std::unique_ptr<QObject> object(s_effect->create());
    auto *effect = qobject_cast<ParticleItem *>(object.get());
    if (!effect)
        return 0;
    effect->setFileName(QUrl::fromLocalFile(path));
    QXmlStreamReader xml(effect->propertyListText());
    while (!xml.atEnd())
        xml.readNext();
    require(!xml.hasError(), "the exported property list is well-formed", xml.errorString());
    return 0;
}
