/*
 * Sends IPv4 datagrams to one host and port through a non-blocking socket opened at construction.
 * setHost resolves the host and caches its address, and setPort stores the port. send requires an
 * open socket, a resolved host and a nonzero port.
 */
#include "platform/UdpSocket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstring>

namespace platform {
namespace {
// First IPv4 address of the host. With numericOnly the resolver is not consulted at all.
bool lookUp(const std::string& host, bool numericOnly, std::uint32_t& address) {
    addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    // With AI_NUMERICHOST, getaddrinfo only parses a dotted address and never queries name
    // services.
    hints.ai_flags = numericOnly ? AI_NUMERICHOST : 0;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return false;
    bool ok = false;
    for (addrinfo* entry = found; entry; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET && entry->ai_addr) {
            // The address stays in network byte order and is stored back into sin_addr unchanged
            // when sending.
            address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr;
            ok = true;
            break;
        }
    }
    freeaddrinfo(found);
    return ok;
}
} // namespace

UdpSocket::UdpSocket() {
    // If the socket cannot be created, handle is negative, so hasDestination and every send return
    // false.
    handle = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

UdpSocket::~UdpSocket() {
    if (handle >= 0) ::close(handle);
}

bool UdpSocket::setHost(const std::string& newHost) {
    // Setting the same host again (the options screen does on every visit) must not ask the resolver again.
    if (resolved && newHost == host) return true;
    host = newHost;
    // Clearing resolved before the lookup means a host that fails to resolve leaves no earlier
    // address in use.
    resolved = false;
    if (host.empty()) return false;
    std::uint32_t address = 0;
    if (!lookUp(host, true, address) && !lookUp(host, false, address)) return false;
    addressNetworkOrder = address;
    resolved = true;
    return true;
}

void UdpSocket::setPort(std::uint16_t newPort) {
    port = newPort;
}

bool UdpSocket::hasDestination() const {
    // Port 0 counts as having no destination.
    return handle >= 0 && resolved && port != 0;
}

bool UdpSocket::send(const void* data, std::size_t size) {
    if (!hasDestination() || !data) return false;
    sockaddr_in destination;
    std::memset(&destination, 0, sizeof destination);
    destination.sin_family = AF_INET;
    destination.sin_port = htons(port);
    destination.sin_addr.s_addr = addressNetworkOrder;
    const ssize_t sent =
        ::sendto(handle, data, size, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&destination), sizeof destination);
    // On the non-blocking socket, a full send buffer makes sendto fail at once. The datagram is
    // dropped and false is returned, as for any short send.
    return sent == static_cast<ssize_t>(size);
}

} // namespace platform
