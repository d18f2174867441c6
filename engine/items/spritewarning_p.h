#ifndef SPRITEWARNING_P_H
#define SPRITEWARNING_P_H

#include <QString>
#include <QtGlobal>

// The atlas sprite's warnings go out as Latin-1 text.
inline void spriteWarning(const QString &text)
{
    qWarning("%s", text.toLatin1().constData());
}

#endif // SPRITEWARNING_P_H
