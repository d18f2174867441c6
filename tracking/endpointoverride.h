#ifndef ENDPOINTOVERRIDE_H
#define ENDPOINTOVERRIDE_H

#include <QString>

// The endpoint a usage report goes to: `builtIn`, unless the environment
// variable `variable` names another that is https, or plain http on this
// machine. Any other override is refused with a warning from `owner`.
QString endpointOverride(const char *owner, const char *variable, const QString &builtIn);

#endif // ENDPOINTOVERRIDE_H
