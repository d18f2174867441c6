/*
 * Makes one decimal id out of the machine's network interfaces: list them, pick one address, hash
 * it. Each step takes or returns plain values, so the choice also works on a list made by hand.
 */
#include "deviceidentity.h"

#include <QHash>
#include <QNetworkInterface>

QList<DeviceIdentity::NetworkAddress> DeviceIdentity::networkAddresses()
{
    QList<NetworkAddress> addresses;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        NetworkAddress address;
        address.hardwareAddress = networkInterface.hardwareAddress();
        address.loopback = networkInterface.flags().testFlag(QNetworkInterface::IsLoopBack);
        addresses.append(address);
    }
    return addresses;
}

QString DeviceIdentity::hardwareAddress(const QList<NetworkAddress> &addresses)
{
    for (const NetworkAddress &address : addresses) {
        if (!address.loopback && !address.hardwareAddress.isEmpty())
            return address.hardwareAddress;
    }
    return QString();
}

QString DeviceIdentity::deviceId(const QString &hardwareAddress)
{
    // The fixed seed keeps the id independent of Qt's per-process hash seed.
    return QString::number(qHash(hardwareAddress, 0U));
}
