// The path and URL helpers on any name. A path (a text that is not already a
// URL) strips back to itself from the URL made of it; the other helpers only
// have to survive the name.
#include "fuzzsupport.h"
#include "nimbofileutils.h"

#include <QUrl>

#include <cstddef>
#include <cstdint>

namespace {

bool isUrlText(const QString &text)
{
    return text.startsWith(QLatin1String("file:")) || text.startsWith(QLatin1String("qrc:"))
        || text.startsWith(QLatin1String("assets:"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));

    const QUrl url = NimboFileUtils::getUrlByAddingSchemeToFilename(text);
    const QString stripped = NimboFileUtils::stripSchemeFromUrl(url);
    if (!isUrlText(text))
        require(stripped == text, "a path strips back from its URL", text + "\n" + url.toString());

    (void)NimboFileUtils::stripSchemeFromUrl(text);
    (void)NimboFileUtils::getFilenameWithoutSchemeAndResourcePath(url);
    (void)NimboFileUtils::getAbsolutePathFromUrlString(text);
    (void)NimboFileUtils::cropPathAndKeepFilename(text, true);
    (void)NimboFileUtils::getPathUrl(text, QUrl(text));
    return 0;
}
