#ifndef DEVICEIDENTITY_H
#define DEVICEIDENTITY_H

#include <QList>
#include <QString>

// Which hardware address stands for this machine, and the device id made from
// it: one rule for the system service's macAddress and UDID and for the
// device id a launcher reports.
class DeviceIdentity
{
public:
    struct NetworkAddress
    {
        QString hardwareAddress;
        bool loopback = false;
    };

    // Every network interface of this machine, in the order the system
    // reports them.
    static QList<NetworkAddress> networkAddresses();
    // The first address that is neither a loopback's nor empty; empty when
    // there is none.
    static QString hardwareAddress(const QList<NetworkAddress> &addresses);
    // Qt's string hash of the address with seed 0, in decimal.
    static QString deviceId(const QString &hardwareAddress);
};

#endif // DEVICEIDENTITY_H
