/*
 * Checks that scene_file_xor changes a string in place by XOR with a repeating key, so that the
 * same call both scrambles and restores.
 */
#include "core/scene_file_cipher.h"

#include <gtest/gtest.h>

#include <string>

// Pins the key: files already written must keep decoding to the same text.
TEST(SceneFileCipher, KnownVector) {
    std::string text = "{\"code\":\"0xE001\"";
    scene_file_xor(text);
    const std::string expected = "\x05\x7F\x39\x97\x69\x4D\x8B\xCA\xCE\x9F\xE3\x21\x15\x1F\x4E\x1A";
    EXPECT_EQ(text, expected);
}

TEST(SceneFileCipher, KeyRepeatsEvery128BytesAndRoundTrips) {
    // Zero bytes XORed with the key give the key itself; 300 bytes cover two full periods and 44
    // bytes of a third.
    std::string zeros(300, '\0');
    scene_file_xor(zeros);
    for (size_t i = 0; i < zeros.size(); ++i) {
        ASSERT_EQ(static_cast<uint8_t>(zeros[i]), SCENE_FILE_KEY[i % 128]) << "byte " << i;
    }

    std::string text;
    for (int i = 0; i < 1000; ++i) text += static_cast<char>(i * 7);
    std::string scrambled = text;
    scene_file_xor(scrambled);
    EXPECT_NE(scrambled, text);
    scene_file_xor(scrambled);
    EXPECT_EQ(scrambled, text);
}
