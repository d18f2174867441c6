// The value format's reader on any text, and its round trip: whatever the
// reader takes in, the writer writes, and that text reads back equal.
#include "fuzzsupport.h"
#include "valuereader.h"
#include "valuewriter.h"

#include <QVariant>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    bool ok = false;
    const QVariant value = ValueReader(text).read(&ok);
    if (!ok)
        return 0;

    QByteArray written;
    require(ValueWriter().write(value, written), "what was read can be written", text);
    const QString writtenText = QString::fromUtf8(written.constData(), written.size());
    bool readBack = false;
    const QVariant again = ValueReader(writtenText).read(&readBack);
    require(readBack, "the written text reads", writtenText);
    require(again == value, "the written text reads back equal", text + "\n" + writtenText);
    return 0;
}
