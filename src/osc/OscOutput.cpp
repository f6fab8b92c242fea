#include "src/osc/OscOutput.h"

#include "helper/UTF8File.h"
#include "src/osc/Message.h"

namespace {
constexpr int noteOnStatus = 144;
constexpr int noteOnVelocity = 96;
constexpr int noteOffStatus = 128;
constexpr int noteOffVelocity = 0;
// The clock counts whole milliseconds, so less than half of one left is rounding in the float
// countdown, not time: without this a 0.5 s note at 60 updates per second sounds one update too long.
constexpr float releaseToleranceSeconds = 0.0005f;
} // namespace

OscOutput::~OscOutput() {
    releaseAll();
}

void OscOutput::releaseAll() {
    for (const PendingNote& pending : pendingNotes)
        sendNote(pending.address, noteOffStatus, pending.note, noteOffVelocity);
    pendingNotes.clear();
    // The next match's first update must not count the time spent elsewhere.
    lastUpdateMs = 0;
}

void OscOutput::setHost(const std::string& newHost) {
    host = newHost;
    socket.setHost(host);
}

void OscOutput::setPort(int newPort) {
    // A port that does not fit 16 bits would otherwise wrap round to some other program's port.
    port = (newPort > 0 && newPort <= 65535) ? static_cast<std::uint16_t>(newPort) : 0;
    socket.setPort(port);
}

void OscOutput::sendNote(const std::string& address, int status, int note, int velocity) {
    if (!socket.hasDestination()) return;
    OSC::Message message;
    message.setAddress(address);
    message.addInt(status);
    message.addInt(note);
    message.addInt(velocity);
    const std::uint8_t* data = message.getData();
    socket.send(data, static_cast<std::size_t>(message.getSize()));
}

void OscOutput::playNote(const std::wstring& address, int note, float seconds) {
    std::string narrow;
    UTF8File::wstringToChar(address, narrow);
    sendNote(narrow, noteOnStatus, note, noteOnVelocity);
    pendingNotes.push_back({narrow, note, seconds});
}

void OscOutput::update(unsigned int nowMs) {
    // Unsigned difference, as in the main loop, so the clock wrapping round does not stall the notes.
    const float elapsed = lastUpdateMs != 0 ? static_cast<float>(nowMs - lastUpdateMs) / 1000.0f : 0.0f;
    lastUpdateMs = nowMs;
    for (std::size_t i = pendingNotes.size(); i-- > 0;) {
        PendingNote& pending = pendingNotes[i];
        pending.secondsLeft -= elapsed;
        if (pending.secondsLeft <= releaseToleranceSeconds) {
            sendNote(pending.address, noteOffStatus, pending.note, noteOffVelocity);
            pendingNotes.erase(pendingNotes.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}
