#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/UdpSocket.h"

// Sends game events as OSC note messages over UDP, fire-and-forget: a note-on when the
// event happens and the matching note-off once its time is up. Main thread only.
class OscOutput {
public:
    /// A note that has been switched on and must still be switched off.
    struct PendingNote {
        std::string address;
        int note;
        float secondsLeft;
    };

    /// Opens the socket; there is no destination until host and port are set.
    OscOutput() = default;
    /// Switches off every note still pending.
    ~OscOutput();
    OscOutput(const OscOutput&) = delete;
    OscOutput& operator=(const OscOutput&) = delete;

    /// Destination host name or dotted address; a name is looked up here, once, not per message.
    void setHost(const std::string& newHost);
    /// Destination UDP port; outside 1..65535 nothing is sent.
    void setPort(int newPort);
    /// Sends one message with the address and three ints: status, note, velocity.
    void sendNote(const std::string& address, int status, int note, int velocity);
    /// Switches the note on now and off after the given time.
    void playNote(const std::wstring& address, int note, float seconds);
    /// Switches off the notes whose time is up; called once per update with the clock in milliseconds.
    void update(unsigned int nowMs);
    /// Switches off every pending note now and restarts the clock, as when a match is left.
    void releaseAll();

    const std::string& getHost() const { return host; }
    std::uint16_t getPort() const { return port; }
    const std::vector<PendingNote>& getPendingNotes() const { return pendingNotes; }

private:
    std::string host;
    std::uint16_t port = 0;
    platform::UdpSocket socket;
    std::vector<PendingNote> pendingNotes;
    unsigned int lastUpdateMs = 0;
};
