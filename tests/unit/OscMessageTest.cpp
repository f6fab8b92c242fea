/*
 * Checks the bytes OSC::Message produces against hand-written OSC packets. The address and
 * type-tag strings are each null-terminated and zero-padded to a multiple of four bytes, and each
 * int or float follows as four big-endian bytes. String arguments are padded like the address.
 * Each test builds a message with setAddress and the add calls, then compares getSize and the
 * getData buffer with the expected bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "src/osc/Message.h"

namespace {
std::vector<std::uint8_t> encode(OSC::Message& message) {
    const std::uint8_t* data = message.getData();
    return std::vector<std::uint8_t>(data, data + message.getSize());
}

OSC::Message note(const std::string& address, int status, int note, int velocity) {
    OSC::Message message;
    message.setAddress(address);
    message.addInt(status);
    message.addInt(note);
    message.addInt(velocity);
    return message;
}
} // namespace

TEST(OscMessage, NoteMessagesAreEncodedByteForByte) {
    struct Case {
        OSC::Message message;
        std::vector<std::uint8_t> bytes;
    };
    // "/mine" is 5 bytes plus a terminator, padded to 8, and ",iii" with its terminator pads to 8.
    // Then 144, 64 and 96 sit in the low byte of their words as 0x90, 0x40 and 0x60, 28 bytes in
    // all.
    Case cases[] = {
        {note("/mine", 144, 64, 96), {'/', 'm', 'i', 'n',  'e', 0, 0, 0,    ',', 'i', 'i', 'i', 0, 0, 0, 0, //
                                      0,   0,   0,   0x90, 0,   0, 0, 0x40, 0,   0,   0,   0x60}},
        // Twelve characters fill their words exactly, so a whole word of zeros ends them.
        {note("/bulletDeath", 128, 92, 0),
         {'/', 'b', 'u', 'l', 'l', 'e', 't', 'D', 'e', 'a', 't', 'h',  0, 0, 0, 0, //
          ',', 'i', 'i', 'i', 0,   0,   0,   0,   0,   0,   0,   0x80, 0, 0, 0, 0x5c, 0, 0, 0, 0}},
        {note("/x", -2, 0x01020304, 0x7fffffff), {'/',  'x',  0,    0,    ',', 'i', 'i', 'i', 0,    0,    0,    0, //
                                                  0xff, 0xff, 0xff, 0xfe, 1,   2,   3,   4,   0x7f, 0xff, 0xff, 0xff}},
    };
    for (Case& c : cases) {
        EXPECT_EQ(c.message.getSize(), static_cast<int>(c.bytes.size()));
        EXPECT_EQ(encode(c.message), c.bytes);
    }
}

TEST(OscMessage, MixedArgumentsFollowTheTypeTagsInOrder) {
    OSC::Message message;
    message.setAddress("/mix");
    message.addString("abcd"); // four characters: a whole word of zeros follows
    message.addInt(7);
    message.addFloat(1.0f);
    message.addString("ab");
    message.addFloat(-2.5f);
    // "abcd" needs a terminator, so it takes 8 bytes. 1.0f encodes as 0x3f800000 and -2.5f as
    // 0xc0200000 in IEEE single precision.
    const std::vector<std::uint8_t> expected = {'/', 'm', 'i', 'x', 0,    0,    0, 0,                               //
                                                ',', 's', 'i', 'f', 's',  'f',  0, 0,                               //
                                                'a', 'b', 'c', 'd', 0,    0,    0, 0, 0, 0, 0, 7, 0x3f, 0x80, 0, 0, //
                                                'a', 'b', 0,   0,   0xc0, 0x20, 0, 0};
    EXPECT_EQ(message.getSize(), static_cast<int>(expected.size()));
    EXPECT_EQ(encode(message), expected);
}

TEST(OscMessage, ArgumentsAddedAfterSizingAreStillEncodedInFull) {
    OSC::Message message;
    message.setAddress("/grow");
    message.addInt(1);
    ASSERT_EQ(message.getSize(), 16);
    message.addString("a longer string argument");
    message.addInt(2);
    const std::vector<std::uint8_t> bytes(message.getData(), message.getData() + message.getSize());
    // The layout is the address (8), ",isi" with its terminator padded to 8, the int (4), the
    // 24-character string plus terminator padded to 28, and the last int (4), 52 bytes.
    ASSERT_EQ(bytes.size(), 8u + 8u + 4u + 28u + 4u);
    // The string starts at offset 20, after the address, the tags and the first int, and its
    // terminator ends the std::string.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[20])), "a longer string argument");
    EXPECT_EQ(bytes.back(), 2);
}
