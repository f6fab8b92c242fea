#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Datagrams to one IPv4 destination without ever waiting on the network: the socket is
// non-blocking, and the host is looked up once when it is set, never per datagram.
namespace platform {
class UdpSocket {
public:
    /// Opens the socket; when the system refuses, every send is dropped.
    UdpSocket();
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    /// Looks the host up (a dotted address is taken as it is, a name asks the system's resolver,
    /// which may wait for a name server); false and no destination when it has no IPv4 address.
    bool setHost(const std::string& host);
    /// Port of the destination; 0 means none.
    void setPort(std::uint16_t port);
    /// Whether a datagram sent now would leave: open socket, resolved host and a port.
    bool hasDestination() const;
    /// Hands one datagram to the system; false when it was dropped (no destination, full buffer, error).
    bool send(const void* data, std::size_t size);

private:
    int handle = -1;
    std::string host;
    bool resolved = false;
    std::uint32_t addressNetworkOrder = 0;
    std::uint16_t port = 0;
};
} // namespace platform
